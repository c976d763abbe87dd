/*
 * Registers the shop page as a menu slot, and the in-level shop and chest screens by name with the
 * functions that lay them out.
 */
#include "market/RegisterMarket.h"

#include "framework/screens/ScreenRegistry.h"
#include "market/chests/ChestBoxScreen.h"
#include "market/chests/ChestRewardScreen.h"
#include "market/shop/GameShopScreen.h"
#include "market/shop/ShopMainMenu.h"

namespace yumbo {

void RegisterMarket() {
    // The lambda supplies the overlap, which BuildOn takes besides the slot's node.
    RegisterMenuSlot(MenuSlots::kShopPage, [](Node& node) { ShopMainMenu::BuildOn(node, MenuSlots::kTabOverlap); });
    RegisterScreen<GameShopScreen>(GameShopScreen::ScreenName, GameShopScreen::LayOut);
    RegisterScreen<ChestBoxScreen>(ChestBoxScreen::NAMESCREEN, ChestBoxScreen::LayOut);
    RegisterScreen<ChestRewardScreen>(ChestRewardScreen::ScreenName, ChestRewardScreen::LayOut);
}

}  // namespace yumbo
