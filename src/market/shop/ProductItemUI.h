// One product in the shop's list: the base of the package, offer and coin-pack views, and the coin-pack view itself.
#pragma once

#include "engine/scene/Component.h"
#include "look/Words.h"
#include "market/api/Product.h"
#include "market/shop/Badges.h"

namespace yumbo {

namespace ui {
class Button;
class Image;
}  // namespace ui

class ProductItemUI : public Component {
public:
    // Builds a view as the last child of `parent`.
    template <class View, class... Args>
    static View& Make(Node& parent, Args... args) {
        const auto build = [=](Node& node) { static_cast<ProductItemUI&>(node.Add<View>(args...)).LayOut(); };
        return Node::Instantiate("Product", build, &parent).template Require<View>();
    }

    const Product& Data() const { return _data; }
    // The button takes the product's id for its name.
    virtual void Initialize(const Product& product);
    virtual void RegisterOnClick(Callback<Product> buttonClick);
    void Repaint() { SetupUI(); }

protected:
    virtual void LayOut() = 0;
    virtual void SetupUI();
    // The store's currency, `gap`, and the price.
    look::Words PriceLabel(std::string_view gap) const;
    look::Element ConfirmButton();

    Ref<ui::Button> _confirmButton;
    Ref<look::Text> _confirmButtonText;
    Ref<look::Text> _amountCoinText;
    Ref<ui::Image> _backGroundImage;
    Ref<ui::Image> _productImage;
    DiscountSection _discountSection;

private:
    Product _data;
};

class CurrencyItemUI final : public ProductItemUI {
    void LayOut() override;
};

}  // namespace yumbo
