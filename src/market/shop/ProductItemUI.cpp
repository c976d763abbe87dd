/*
 * Fills a product's view from its own copy of the product, and fills it again when the language
 * changes. Initialize needs the references that LayOut binds, and a derived view changes what is
 * shown by overriding SetupUI, which also serves the repaint.
 */
#include "market/shop/ProductItemUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/locator/CServiceLocator.h"
#include "look/Text.h"
#include "menu/api/IMainMenuManagement.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {

void ProductItemUI::Initialize(const Product& product) {
    _data = product;
    _confirmButton->GetNode().SetName(product.Id);
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &ProductItemUI::Repaint));
    SetupUI();
}

void ProductItemUI::RegisterOnClick(Callback<Product> buttonClick) {
    // The product is read at the click, not here, so a caller may register before Initialize.
    _confirmButton->OnClick().Add(Bind(this, [this, buttonClick] { buttonClick(_data); }));
}

void ProductItemUI::SetupUI() {
    _backGroundImage->SetSprite(_data.Background);
    _productImage->SetSprite(_data.ProductSprite);
    _confirmButtonText->Set(PriceLabel("  "));
    _amountCoinText->Set(look::Digits(std::max(0, _data.GetRewardAmount(RewardType::Coin))));
    _discountSection.Deactive();
}

look::Words ProductItemUI::PriceLabel(std::string_view gap) const {
    return look::PriceWithUnit(Service<IMainMenuManagement>().MarketUnit(), gap, fmt::to_string(_data.Price));
}

}  // namespace yumbo
