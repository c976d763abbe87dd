// One of the rockets that stand in a firework box.
#pragma once

#include <array>

#include "board/api/ItemEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace yumbo {

class FireworkRocket : public Component {
public:
    // `places` is where it stands in the box in layouts 1 and 2.
    FireworkRocket(EColor color, std::array<Vec2, 2> places) : _color(color), _places(places) {}

    EColor GetColor() const { return _color; }
    bool IsCollected() const { return !GetNode().ActiveSelf(); }
    void Collect() { GetNode().SetActive(false); }

    // Layout 2 has no purple rocket.
    void Reset(int subType) {
        GetNode().SetActive(subType != 2 || _color != EColor::Purple);
        GetNode().SetLocalPosition(_places.at(subType - 1));
    }

private:
    EColor _color;
    std::array<Vec2, 2> _places;
};

}  // namespace yumbo
