/*
 * Registers the menu's screens by calling one function for each feature. The functions are
 * declared here by hand, so a further feature needs both its declaration and its call.
 */
#include "menu/RegisterMenu.h"

namespace yumbo {

void RegisterAccountScreens();
void RegisterChests();
void RegisterDailyBonus();
void RegisterDialogs();
void RegisterEpisodeScreens();
void RegisterFreeCoins();
void RegisterLivesPage();
void RegisterRateUs();
void RegisterSettingsScreens();
void RegisterSupport();

void RegisterMenu() {
    RegisterAccountScreens();
    RegisterChests();
    RegisterDailyBonus();
    RegisterDialogs();
    RegisterEpisodeScreens();
    RegisterFreeCoins();
    RegisterLivesPage();
    RegisterRateUs();
    RegisterSettingsScreens();
    RegisterSupport();
}

}  // namespace yumbo
