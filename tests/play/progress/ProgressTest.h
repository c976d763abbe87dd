// The whole game, for tests of what becomes of a player's progress.
#pragma once

#include "engine/ui/Inspect.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"

namespace yumbo {

class ProgressTest : public GameTest {
protected:
    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }

    // Whether a label is this number, or ends in it.
    static bool ShowsNumber(int number) {
        return std::ranges::any_of(ui::VisibleTexts(), [&](const std::string& text) {
            return (" " + text).ends_with(" " + std::to_string(number));
        });
    }

    // Plays the player's own level, and stops on its result.
    void WinCurrentLevel() {
        game->Start(Profile().GetCurrentLevel());
        ASSERT_TRUE(game->Bot().won);
    }
};

}  // namespace yumbo
