// A crate under up to four layers of strapping. Each hit takes off a layer, and the next one breaks the crate.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class Lego : public Breakable {
public:
    static constexpr std::string_view PUMPKEN_PARTICLE = "PumpkenParticle";
    static constexpr std::string_view PUMPKEN_SLICE_PARTICLE = "PumpkenSliceParticle";
    // Entry n is played when n layers are left.
    static constexpr std::array kAnimationNames{"ChangeToOne", "ChangeToTow", "ChangeToThree", "ChangeToFour",
                                                "ChangeToFive"};
    static constexpr int kMaxLayers = 4;

    // Wired by the template: the layers, innermost first.
    std::vector<Node*> _childs;

    void SetPieceCount(int pieceCount);

    EItemType Type() const override { return EItemType::Lego; }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    virtual void CreateParticle() const { SpawnEffect(PUMPKEN_PARTICLE); }
    void ShowHit(int hitsLeft) override;
    void ShowLayers(int pieceCount);
};

}  // namespace yumbo
