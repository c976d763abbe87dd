/*
 * Prepares the lives page, the daily bonus cards and the free coin screen for the gallery.
 * Exhibits pair a name with a function that brings the running game to the wanted state, and one
 * also gives a level. Changes to the profile are made before the page is opened, so that they are
 * in place when it shows.
 */
#include "drive/Gallery.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

void ShowLivesPage(Driver& game) { game.Tap("MainMenu/LivesTab"); }

void ShowStoredLives(Driver& game) {
    auto& profile = Service<IPlayerProfile>();
    profile.AddNewExtraLives(std::vector<ExtraLiveData>{{"1", 7, "Marmalade"}, {"2", 8, "Captain Crumble"}});
    profile.AddExtraHeart(1, ExtraHeartType::StarChestHeart);
    profile.AddExtraHeart(5, ExtraHeartType::DailyRewardHeart);
    ShowLivesPage(game);
}

// Adds no lives. The team id is what sets this apart from LivesPage-invitation, which leaves the
// profile as it is.
void ShowEmptyStorage(Driver& game) {
    Service<IPlayerProfile>().SetTeamId(1);
    ShowLivesPage(game);
}

void ShowDailyCards(Driver& game) {
    Screens().ShowAsync("DailyBonusScreen");
    game.Wait(2);
}

// Builds on ShowDailyCards, whose wait gives the cards time to appear before one is tapped.
void ShowDailyWin(Driver& game) {
    ShowDailyCards(game);
    game.Tap("DailyBonusScreen/Card4");
    game.Wait(1);
}

}  // namespace

void AddBonusExhibits(std::vector<Exhibit>& exhibits) {
    exhibits.push_back({"LivesPage", ShowStoredLives});
    exhibits.push_back({"LivesPage-empty", ShowEmptyStorage});
    exhibits.push_back({"LivesPage-invitation", ShowLivesPage, 9});
    exhibits.push_back({"DailyBonusScreen", ShowDailyCards});
    exhibits.push_back({"DailyBonusScreen-won", ShowDailyWin});
    exhibits.push_back({"FreeCoinScreen", [](Driver& game) { game.Tap("MainMenu/FreeCoins"); }});
}

}  // namespace yumbo
