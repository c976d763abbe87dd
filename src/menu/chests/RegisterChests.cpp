/*
 * Ties the two chests and the star flight to their slots on the home page, and registers the claim
 * screen under the name by which the chests show it.
 */
#include "framework/screens/ScreenRegistry.h"
#include "menu/chests/MainMenuClaimChest.h"
#include "menu/chests/MainMenuFoodChest.h"
#include "menu/chests/MainMenuStarChest.h"
#include "menu/chests/StarAnimationEvents.h"

namespace yumbo {

void RegisterChests() {
    RegisterMenuSlot(MenuSlots::kLevelChest, MainMenuFoodChest::Build);
    RegisterMenuSlot(MenuSlots::kStarChest, MainMenuStarChest::Build);
    RegisterMenuSlot(MenuSlots::kStarFlight, StarAnimationEvents::Build);
    RegisterScreen<MainMenuClaimChest>(MainMenuClaimChest::ScreenName, MainMenuClaimChest::LayOut);
}

}  // namespace yumbo
