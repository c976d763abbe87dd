/*
 * Builds the list's node tree, a scrolling column with an awning fixed over its top that lets taps
 * through. The column starts with just the "MoreOffers" button; Initialize adds the products.
 */
#include "engine/ui/ScrollView.h"
#include "look/Kit.h"
#include "market/shop/ShopMainMenu.h"

namespace yumbo {
namespace {

constexpr float kAwningHeight = 110;

}  // namespace

void ShopMainMenu::BuildOn(Node& node, float footRoom) {
    using namespace look;
    auto& shop = node.Add<ShopMainMenu>();
    const Element moreOptions = SmallButton(Secondary, "MoreOffers", Bind(shop, &ShopMainMenu::EnableMoreOptions));
    // The top padding holds the first product below the awning until the list is scrolled.
    const Element products = Column(moreOptions.Into(shop._shopMoreOptionUI))
                                 .Gap(kSmallGap + 4)
                                 .Pad({kMargin, kAwningHeight + kSmallGap, kMargin, footRoom + kGap});
    const Element awning = Stack(Scenery("shop/awning")).FillWidth().Height(kAwningHeight).Clipped().IgnoresTaps();
    Build(node, Stack(Scrolling(Arrangement::Column, products).Into(shop._shopScroll).Cover(), awning.At(Top)).Cover());
}

}  // namespace yumbo
