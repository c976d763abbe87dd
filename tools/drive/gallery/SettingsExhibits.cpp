/*
 * Prepares the settings, the account screens and the ban for the gallery. Screens that need no
 * state are opened by name in a loop, while the rest are reached by taps, typed text or a change
 * on the local server.
 */
#include "drive/Gallery.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "menu/api/Dialogs.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// Waits for each widget, so a path can cross from one screen to the next while that is still
// opening.
void TapThrough(Driver& game, std::initializer_list<const char*> widgets) {
    for (const char* widget : widgets) {
        game.WaitUntil([&] { return game.CanTap(widget); }, widget);
        game.Tap(widget);
        game.Wait(1);
    }
}

void ShowSettings(Driver& game) {
    Service<IPlayerProfile>().SetNikeName("Marmalade", 3);
    TapThrough(game, {"MainMenu/Settings", "SettingMainMenuScreen/Music"});
}

// Text goes to the field tapped last, so each field is tapped before its text is typed.
void ShowRefusedLogin(Driver& game) {
    TapThrough(game, {"MainMenu/Settings", "SettingMainMenuScreen/Account", "LoginScreen/Email"});
    game.Type("ada@example.org");
    game.Tap("LoginScreen/Password");
    game.Type("abc");
    game.Tap("LoginScreen/Login");
}

// The ban must be on the server before the restart, because the game learns of it while starting.
// That is also why this waits for the screen and not for the home page, which a banned player does
// not reach.
void ShowBan(Driver& game) {
    ServerChoice::Controls().Ban(Service<IPlayerProfile>().PlayerId(), PlayerBanType::AbusingChat,
                                 TimeSpan::FromDays(3));
    game.Restart();
    game.WaitUntil([] { return Screens().IsScreenInList(IBanScreen::ScreenName); }, "the ban");
}

}  // namespace

void AddSettingsExhibits(std::vector<Exhibit>& exhibits) {
    exhibits.push_back({"SettingMainMenuScreen", ShowSettings});
    exhibits.push_back({"LoginScreen-refused", ShowRefusedLogin});
    exhibits.push_back({"BanScreen", ShowBan});
    // The name is captured by value, as the loop variable is gone when the exhibit runs.
    for (const char* screen : {"SelectLanguageScreen", "PrivacySettingsScreen", "QuitMainMenuScreen", "LoginScreen",
                               "RegisterationScreen", "SupportScreen", "RateUsScreen"}) {
        exhibits.push_back({screen, [screen](Driver&) { Screens().ShowAsync(screen); }});
    }
}

}  // namespace yumbo
