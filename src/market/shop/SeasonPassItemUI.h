// The season pass's place in the shop. The pass runs its own purchase, so both of the view's buttons just ask it to.
#pragma once

#include "market/shop/PackageItemUI.h"

namespace yumbo {

class SeasonPassItemUI final : public EventItemUI {
public:
    using EventItemUI::EventItemUI;

    // Shows the running pass's own product, whatever it is given.
    void Initialize(const Product& product) override;
    void RegisterOnClick(Callback<Product>) override {}
    // Also shows or hides the view.
    bool CheckActivate() override;

private:
    void LayOut() override;
    void SetupUI() override;
    void Activate();

    Ref<look::Text> _priceText;
};

}  // namespace yumbo
