// The back key on every popup of the gallery that has a close button: it closes the popup, or does what the screen
// makes of it, except on the few that keep it silent.
#include <set>

#include "drive/Gallery.h"
#include "support/LogCheckedTest.h"

namespace yumbo {
namespace {

using testing::ContainerEq;

// So that a level's start and its win are not passed over by accident, nor the privacy choices, the registration or
// the league's news left unread, these take the back key for nothing.
const std::set<std::string> kSilent = {"LeagueScreen",          "LevelCompletedScreen", "LoginScreen",    "PlayScreen",
                                       "PrivacySettingsScreen", "RegisterationScreen",  "StartPlayScreen"};

// With something at stake, the first press warns of it, as the close button does.
const std::set<std::string> kWarnsFirst = {"OutOfMoveScreen"};

class BackKeyTest : public LogCheckedTest {};

TEST_F(BackKeyTest, ClosesEveryPopupWithACloseButtonButTheSilentOnes) {
    std::vector<Exhibit> exhibits;
    {
        const Driver menu;
        exhibits = ChosenExhibits();
    }
    std::set<std::string> closing, silent;
    for (const Exhibit& exhibit : exhibits) {
        Driver game({.level = exhibit.level});
        game.ReachHome();
        exhibit.show(game);
        game.Wait(1);
        const std::vector<std::string> before = game.OpenScreens();
        if (before.empty()) continue;
        const std::string top = before.back();
        if (!game.CanTap(top + "/Close")) continue;

        const auto back = [&] {
            game.Press(Key::Back);
            game.Wait(1);
            return game.OpenScreens();
        };
        std::vector<std::string> after = back();
        if (kSilent.contains(top)) {
            EXPECT_EQ(after, before) << exhibit.name << ": the back key should do nothing";
            silent.insert(top);
            continue;
        }
        if (kWarnsFirst.contains(top) && after == before) after = back();
        const bool left = after.empty() || after.back() != top;
        EXPECT_TRUE(left) << exhibit.name << ": the back key leaves it open";
        if (left) closing.insert(top);
    }
    EXPECT_THAT(silent, ContainerEq(kSilent));
    EXPECT_TRUE(closing.contains("SettingMainMenuScreen"));
    EXPECT_GT(closing.size(), 30);
}

}  // namespace
}  // namespace yumbo
