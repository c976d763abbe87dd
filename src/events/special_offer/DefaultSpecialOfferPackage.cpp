/*
 * Fills one package from its product: price, coins and boosters, on nodes that LayOut has already
 * built. Initialize stores the product before SetupUI reads it, and SetupUI runs again whenever
 * the language changes.
 */
#include "events/special_offer/DefaultSpecialOfferPackage.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "events/view/EventPurchase.h"
#include "framework/locator/CServiceLocator.h"
#include "look/Text.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {

DefaultSpecialOfferPackage& DefaultSpecialOfferPackage::Initialize(const Product& product) {
    _product = product;
    _confirmButton->GetNode().SetName(product.Id);
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &DefaultSpecialOfferPackage::SetupUI));
    SetupUI();
    return *this;
}

DefaultSpecialOfferPackage& DefaultSpecialOfferPackage::RegisterOnClick(Callback<Product> buttonClick) {
    // The product is read at the click, not captured here, so the callback gets the one last given
    // to Initialize.
    _confirmButton->SetOnClick(Bind(this, [this, buttonClick] { buttonClick(_product); }));
    return *this;
}

void DefaultSpecialOfferPackage::SetupUI() {
    _confirmButtonText->Set(PriceWords("  ", GroupedPrice(_product.Price)));
    const int coins = std::max(0, _product.GetRewardAmount(RewardType::Coin));
    _amountCoinText->Set(look::Digits(coins));
    _soloCoinText->Set(look::Digits(fmt::format("+{}", coins)));

    int shown = 0;
    for (BoosterSection& booster : _boosters) {
        const int amount = _product.GetRewardAmount(booster.GetRewardType());
        amount > 0 ? booster.SetBooster(amount) : booster.DeActive();
        shown += amount > 0;
    }
    // With 3 boosters and at most 2 columns the grid gets 2; with none it still gets 1, and the
    // coins are shown alone instead.
    _boosterGrid->SetColumns(std::clamp(shown, 1, _mostColumns));
    _packageUI->SetActive(shown > 0);
    _soloCoinGO->SetActive(shown == 0);
}

}  // namespace yumbo
