// Shows ice creeping onto a cell, with one effect for each of the four directions, and a snowman's gust of snow.
#pragma once

#include <vector>

#include "presentation/effects/EffectKit.h"

namespace yumbo {

class IceCreatorManager : public Component {
public:
    struct Slot {
        Node* iceCreator = nullptr;
        Renderer* iceRenderer = nullptr;
        Renderer* particleRenderer = nullptr;
    };

    // Up, down, left and right, as turns of an effect that points up.
    static constexpr float kDirectionAngles[] = {0, 180, 90, -90};

    // Wired by the template.
    std::vector<Slot> _slots;
    Node* _snow = nullptr;

    void SetIceCreatorParticle(int index, int order, Vec2 position) {
        const Slot& slot = _slots.at(index);
        slot.iceRenderer->SetSortingOrder(order);
        slot.particleRenderer->SetSortingOrder(order + 1);
        Replay(*slot.iceCreator, position);
    }

    void SetSnowManCreationEffet(Vec2 position, int direction) {
        _snow->SetLocalRotation(kDirectionAngles[direction >= 0 && direction <= 2 ? direction : 3]);
        Replay(*_snow, position);
    }
};

}  // namespace yumbo
