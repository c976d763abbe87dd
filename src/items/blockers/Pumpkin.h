// Falls with the cubes and takes three hits: the first carves its face, the second lights it, the third bursts it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class Pumpkin : public Breakable {
public:
    static constexpr std::string_view FACE_PARTICLE_NAME = "PumpkinFaceParticle";
    static constexpr std::string_view DESTROY_PARTICLE_NAME = "PumpkinDestroyParticle";

    // Wired by the template.
    Node* _eyesParticle = nullptr;
    Node* _changeToEyesParticle = nullptr;

    void ResetPumpkin();

    EItemType Type() const override { return EItemType::Pumpkin; }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    bool AlwaysEmits() const override { return true; }
    void ShowHit(int hitsLeft) override;
    void ShowLayers(int hitsLeft);
};

}  // namespace yumbo
