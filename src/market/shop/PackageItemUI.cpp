/*
 * Fills a package's card with its product's name, boosters and corner picture.
 */
#include "market/shop/PackageItemUI.h"

#include "engine/ui/Image.h"
#include "look/Text.h"

namespace yumbo {
namespace {

constexpr int kMostInOneRow = 5;

}  // namespace

void PackageItemUI::SetupUI() {
    ProductItemUI::SetupUI();
    _titelText->Set(Data().Name);

    int shown = 0;
    for (BoosterSection& booster : _boosters) {
        const int amount = Data().GetRewardAmount(booster.GetRewardType());
        amount > 0 ? booster.SetBooster(amount) : booster.DeActive();
        shown += amount > 0;
    }
    // Up to four badges stand in one row, more in two: 7 give (7 + 1) / 2 = 4 columns. No badges
    // still give 1.
    _boosterGrid->SetColumns(shown < kMostInOneRow ? std::max(1, shown) : (shown + 1) / 2);

    _foreGround->SetSprite(Data().ForeGround);
    _foreGround->GetNode().SetActive(!Data().ForeGround.empty());
}

}  // namespace yumbo
