// A birthday cake with three candles. Each hit blows one out, and the fourth collects the cake.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class BirthCake : public Breakable {
public:
    // By the number of hits taken.
    static constexpr std::array<const char*, 4> kAnimations{"BirthCakeAnimation0", "BirthCakeAnimation1",
                                                            "BirthCakeAnimation2", "BirthCakeAnimation3"};

    void ResetItem();

    EItemType Type() const override { return EItemType::BirthCake; }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    bool AlwaysEmits() const override { return true; }
    void ShowHit(int hitsLeft) override;
};

}  // namespace yumbo
