// The whole game, with the taps that lead through the settings and their forms.
#pragma once

#include <string>
#include <vector>

#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "support/GameTest.h"

namespace yumbo {

class SettingsFixture : public GameTest {
protected:
    static constexpr const char* kSettings = "SettingMainMenuScreen";

    static constexpr const char* kOneTapLevel = "moves 3\nstars 1 2 3\ngoal red 2\ngroup ? red\nboard\n? ?\n";

    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }
    static bool ShowsText(const char* key) { return Shows(Localized(key)); }

    // Taps a button of the top screen, and gives the screens time to change.
    void Press(const std::string& button) {
        TapAndSettle((TopScreen().empty() ? "MainMenu" : TopScreen()) + "/" + button);
        game->Wait(0.8);
    }
    void Back() {
        game->Press(Key::Back);
        game->Wait(0.8);
    }
    void Fill(const std::string& field, const std::string& text) {
        game->Tap(TopScreen() + "/" + field);
        game->Type(text);
    }
};

}  // namespace yumbo
