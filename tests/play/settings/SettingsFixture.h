// The whole game, with the taps that lead through the settings and their forms.
#pragma once

#include <string>
#include <vector>

#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "support/GameTest.h"
#include "support/SmallestMove.h"

namespace yumbo {

class SettingsFixture : public GameTest {
protected:
    static constexpr const char* kSettings = "SettingMainMenuScreen";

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
    // In place of what the field holds.
    void Fill(const std::string& field, const std::string& text) {
        game->Tap(TopScreen() + "/" + field);
        game->Press(Key::SelectAll);
        game->Type(text);
    }
    // With the keyboard alone: tab from each field to the next, and enter at the end.
    void FillByKeys(const std::string& firstField, const std::vector<std::string>& texts) {
        game->Tap(TopScreen() + "/" + firstField);
        for (size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) game->Press(Key::Tab);
            game->Press(Key::SelectAll);
            game->Type(texts[i]);
        }
        game->Press(Key::Enter);
        game->Wait(0.8);
    }
};

}  // namespace yumbo
