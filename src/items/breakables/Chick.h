// A chick that hatches over three hits, and at the fourth flies to the goal panel as a picture.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class Chick : public Breakable {
public:
    static constexpr std::string_view kHitAnimation = "ChickHit";

    void ResetItem();

    EItemType Type() const override { return EItemType::Chick; }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    bool AlwaysEmits() const override { return true; }
    void ShowHit(int hitsLeft) override;
};

}  // namespace yumbo
