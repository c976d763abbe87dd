// One product on the special offer's screen: its coins, its boosters and the button that buys it.
#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "market/api/Product.h"
#include "market/shop/Badges.h"

namespace yumbo {

namespace ui {
class Button;
class GridLayout;
}  // namespace ui

class DefaultSpecialOfferPackage final : public Component {
public:
    // `wide` is for a package that has the screen to itself.
    static look::Element Make(bool wide, std::string coinSprite);

    // The button takes the product's id for its name.
    DefaultSpecialOfferPackage& Initialize(const Product& product);
    DefaultSpecialOfferPackage& RegisterOnClick(Callback<Product> buttonClick);

private:
    void LayOut(bool wide, const std::string& coinSprite);
    void SetupUI();

    Product _product;
    Ref<Node> _packageUI;
    Ref<Node> _soloCoinGO;
    Ref<look::Text> _amountCoinText;
    Ref<look::Text> _soloCoinText;
    Ref<ui::Button> _confirmButton;
    Ref<look::Text> _confirmButtonText;
    std::deque<BoosterSection> _boosters;
    Ref<ui::GridLayout> _boosterGrid;
    int _mostColumns = 1;
};

}  // namespace yumbo
