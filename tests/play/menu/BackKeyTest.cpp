// The back key on every popup of the gallery. On one that has a close button it closes the popup, or does what the
// screen makes of it, except on the few that keep it silent; on one without, it does nothing unless the screen gives it
// a meaning of its own.
#include <set>

#include "support/ExhibitWalk.h"
#include "support/LogCheckedTest.h"

namespace yumbo {
namespace {

using testing::ContainerEq;
using testing::IsSubsetOf;

// So that a level's start and its win are not passed over by accident, nor the privacy choices, the registration or
// the league's news left unread, these take the back key for nothing.
const std::set<std::string> kSilent = {"LeagueScreen",          "LevelCompletedScreen", "LoginScreen",    "PlayScreen",
                                       "PrivacySettingsScreen", "RegisterationScreen",  "StartPlayScreen"};

// With something at stake, the first press warns of it, as the close button does.
const std::set<std::string> kWarnsFirst = {"OutOfMoveScreen"};

// Without a close button, these still answer the back key: as their one button does, or as leaving does.
const std::set<std::string> kOwnMeaning = {"CrownRushScreen",
                                           "DailyBonusScreen",
                                           "DialogScreen",
                                           "DownloadScreen",
                                           "EpisodeScrollMap",
                                           "EpisodeUnlock",
                                           "KittyBankGamePlayScreen",
                                           "KittyBankToturialScreen",
                                           "NewPowerupScreen",
                                           "RetryQuitScreen",
                                           "SeasonPassFinishedScreen",
                                           "SeasonPassSuccessScreen",
                                           "SeasonPassTutorialScreen",
                                           "StartStarTournamentScreen",
                                           "StartTeamTournamentScreen",
                                           "TestAdScreen",
                                           "ThreeStarSaturday",
                                           "TreasureHuntScreen",
                                           "TreasureHuntTutorialScreen"};

// These hold the game while it works, with no button to close them, and the back key leaves them alone.
const std::set<std::string> kHolding = {"LoadingScreen", "RefreshScreen", "WaitScreen"};

class BackKeyTest : public LogCheckedTest {};

// Each part of the walk below checks the lists for its own screens; together they check all the lists if every screen
// named in them has its exhibits.
TEST_F(BackKeyTest, TheListsNameScreensOfTheGallery) {
    std::set<std::string> named;
    const Driver menu;
    for (const Exhibit& exhibit : ChosenExhibits()) named.insert(ScreenOf(exhibit));
    for (const auto* list : {&kSilent, &kWarnsFirst, &kOwnMeaning, &kHolding})
        EXPECT_THAT(Among(*list, named), ContainerEq(*list));
}

class BackKeyWalkTest : public LogCheckedTest, public testing::WithParamInterface<int> {};

TEST_P(BackKeyWalkTest, ClosesEveryPopupWithACloseButtonButTheSilentOnesAndNoOtherUnlessItSaysSo) {
    std::set<std::string> closing, silent, answering, unmoved;
    const auto visit = [&](const Exhibit& exhibit, Driver& game, const std::vector<std::string>& before) {
        const std::string top = before.back();
        const auto back = [&] {
            game.Press(Key::Back);
            game.Wait(1);
            return game.OpenScreens();
        };
        if (!game.CanTap(top + "/Close")) {
            (back() == before ? unmoved : answering).insert(top);
            return;
        }
        std::vector<std::string> after = back();
        if (kSilent.contains(top)) {
            EXPECT_EQ(after, before) << exhibit.name << ": the back key should do nothing";
            silent.insert(top);
            return;
        }
        if (kWarnsFirst.contains(top) && after == before) after = back();
        const bool left = after.empty() || after.back() != top;
        EXPECT_TRUE(left) << exhibit.name << ": the back key leaves it open";
        if (left) closing.insert(top);
    };
    const std::set<std::string> named = ShowEachExhibit(visit, GetParam());
    EXPECT_THAT(silent, ContainerEq(Among(kSilent, named)));
    EXPECT_THAT(answering, ContainerEq(Among(kOwnMeaning, named)));
    EXPECT_THAT(Among(kHolding, named), IsSubsetOf(unmoved));
    if (named.contains("SettingMainMenuScreen")) EXPECT_TRUE(closing.contains("SettingMainMenuScreen"));
    EXPECT_FALSE(closing.empty());
    RecordProperty("screens", static_cast<int>(named.size()));
    RecordProperty("closing", static_cast<int>(closing.size()));
}

INSTANTIATE_TEST_SUITE_P(Part, BackKeyWalkTest, testing::Range(0, kWalkParts));

// The support screen takes the settings' place and gives it back. A back key pressed while one hands over to the
// other reaches neither, nor the home page below them, whose back key would offer to quit.
TEST_F(BackKeyTest, PressedDuringAHandOverItStepsBackNoFurtherThanTheScreenOnTop) {
    struct Case {
        double pause;  // between the tap on Support and the first press
        std::vector<std::string> after;
    };
    for (const auto& [pause, after] :
         {Case{0, {"SettingMainMenuScreen", "SupportScreen"}}, {1, {"SettingMainMenuScreen"}}}) {
        Driver game({.level = 20, .server = "none"});
        game.ReachHome();
        game.Tap("MainMenu/Settings");
        game.Wait(1);
        game.Tap("SettingMainMenuScreen/Support");
        game.Wait(pause);
        game.Press(Key::Back);
        game.Press(Key::Back);
        game.Wait(1);
        EXPECT_EQ(game.OpenScreens(), after) << pause;
        for (size_t i = 0; i < after.size(); ++i) {
            game.Press(Key::Back);
            game.Wait(1);
        }
        EXPECT_EQ(game.OpenScreens(), std::vector<std::string>{}) << pause;
    }
}

}  // namespace
}  // namespace yumbo
