// What play leaves in the files of the analytics and notification stand-ins.
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IHeartManager.h"
#include "player/api/IPlayerProfile.h"
#include "standins/phone/TestNotificationCenter.h"
#include "support/GameTest.h"
#include "support/Reports.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ReportsTest : public GameTest {
protected:
    void Tap(std::initializer_list<std::string> widgets) {
        for (const std::string& widget : widgets) {
            TapAndSettle(widget);
            game->Wait(1);
        }
    }

    void PlayAndWin() {
        TapAndSettle("MainMenu/Play");
        // The level may start straight from the menu button, so the play screen is passed only
        // when it comes up.
        if (TopScreen() == "PlayScreen") TapAndSettle("PlayScreen/Play");
        game->WaitUntil([&] { return game->IsInLevel(); }, "the level");
        ASSERT_TRUE(game->Bot().won);
        TapAndSettle("LevelCompletedScreen/Continue");
    }
};

TEST_F(ReportsTest, ANewPlayerIsFollowedThroughTheFirstTwoLevels) {
    Launch();
    PlayAndWin();
    game->Wait(3);
    game->Settle();
    ASSERT_TRUE(game->IsInLevel()) << "the second level follows by itself";
    // Continue is not pressed here, so the reports end with the win itself.
    ASSERT_TRUE(game->Bot().won);

    // One report for each service and no more: playing a second level does not make the player new
    // again.
    for (const char* service : {"engine", "attribution", "app"})
        EXPECT_THAT(Received(service, "NewUser"), ElementsAre("NewUser")) << service;
    EXPECT_THAT(Received("app", "sdk_user_id"), ElementsAre("sdk_user_id 1001"));
    EXPECT_THAT(Received("app", "std_level_start"), ElementsAre("std_level_start Level1", "std_level_start Level2"));
    EXPECT_THAT(Received("app", "Level1Tutorial"),
                ElementsAre("std_tutorial_begin ShowCube_1", "std_tutorial_complete ShowCubeDone_2",
                            "std_tutorial_begin ShowQuest_3", "std_tutorial_complete ShowQuestDone_4",
                            "std_tutorial_begin ShowGameplay_5", "std_tutorial_complete GameplayFirstInteraction_6",
                            "std_tutorial_begin EndGameWin_7"));
    // The words before the step names are left open here; the number and the order of the seven
    // steps are still checked.
    EXPECT_THAT(Received("app", "Level2Tutorial"),
                ElementsAre(HasSubstr("ShowCube_1"), HasSubstr("ShowCubeDone_2"), HasSubstr("ShowRocket_3"),
                            HasSubstr("ShowRocketDone_4"), HasSubstr("ShowGameplay_5"),
                            HasSubstr("GameplayFirstInteraction_6"), HasSubstr("EndGameWin_7")));
}

TEST_F(ReportsTest, EachServiceHearsOfAHammerInItsOwnWords) {
    Launch({.level = 13});
    game->StartText("moves 9\ngoal red 20\ngroup ? red\nboard at 1 1\n" + SmallestGroup("b") + " " +
                    SmallestGroup("g") + "\n");
    TapAndSettle("GameHUD/Hammer");
    game->TapCell({1, 1});
    game->Settle();
    // The search word is the part that PoewrupUse and PowerupUse share. Each of the three services
    // gets its own spelling or word order, and the engine and app texts must match letter for
    // letter.
    EXPECT_THAT(Received("engine", "upUse"), ElementsAre("PoewrupUse Level13 Hammer"));
    EXPECT_THAT(Received("attribution", "upUse"), ElementsAre(HasSubstr("PowerupUse Hammer 13")));
    EXPECT_THAT(Received("app", "upUse"), ElementsAre("PowerupUse Level13 Hammer"));
    EXPECT_THAT(Received("social", "Hammer"), IsEmpty());
}

TEST_F(ReportsTest, AdvertsInvitationsAndPurchasesAreReported) {
    Launch({.level = 21, .prepare = [] { ServerChoice::Controls().ChooseEvents({}); }});
    Tap({"MainMenu/FreeCoins", "FreeCoinScreen/Advert"});
    // This advert runs to its end, which the return to no open screen shows; the next one is
    // skipped and has to end in ShowFail.
    WaitForScreen("");
    Tap({"MainMenu/FreeCoins", "FreeCoinScreen/Advert", "TestAdScreen/TestAdSkip"});
    EXPECT_THAT(Received("app", "\"State\""), ElementsAre("Ads Button_Hit", "Ads Load_Complete", "Ads ShowComplete",
                                                          "Ads Button_Hit", "Ads Load_Complete", "Ads ShowFail"));

    Tap({"MainMenu/FreeCoins", "FreeCoinScreen/Invite", "SendInviteScreen/InviteByEmail"});
    EXPECT_THAT(Received("app", "std_share"), ElementsAre("std_share email"));

    game->ReachHome();
    Tap({"MainMenu/ShopTab", "ShopPage/pack_picnic", "StandInDialog/TestStoreBuy"});
    // Two steps are expected and no others: the search finds 01 and 03, and a third report would
    // fail the match.
    EXPECT_THAT(Received("engine", "Purchase_0"),
                ElementsAre(HasSubstr("_01_ShopOpen"), HasSubstr("_03_TryToPurchase")));
    EXPECT_THAT(Received("engine", "sdk_transaction"), ElementsAre(HasSubstr("pack_picnic")));
}

TEST_F(ReportsTest, QuittingWithoutLivesAtNoonSchedulesSevenReminders) {
    Launch({.level = 13});
    // Takes five hearts, one at a time, so that the reminders for returning lives have something
    // to count down to.
    for (int life = 0; life < 5; ++life) Service<IPlayerProfile>().RemoveHeart(1);
    const auto file = Device::DataFolder() / "phone/notifications.json";
    const DateTime quit = DateTime::Now();
    // The last life is back five periods on, and the lives are full 200 seconds later.
    const double allBack = 5.0 * Service<IHeartManager>().HeartRestoreCycle() / 3600;

    std::vector<double> hours;
    game->Restart(Driver::Exit::Quit, [&] {
        const auto schedule = FromJsonText<NotificationSchedule>(files::Read(file).value());
        for (const auto& entry : schedule.scheduled) {
            // Times are kept as hours after the quit, so the list does not depend on the date.
            hours.push_back((entry.notification.fireTime - quit).TotalHours());
            EXPECT_NE(entry.notification.text, "") << entry.notification.intentData;
        }
    });
    // Pointwise compares length and order too. With a cycle of 1800 seconds the first two would be
    // 2.5 and about 2.556 hours; the rest are fixed distances from the quit. A tolerance of 0.001
    // hours allows 3.6 seconds of drift.
    EXPECT_THAT(
        hours, testing::Pointwise(DoubleNear(0.001), {allBack, allBack + 200.0 / 3600, 12.0, 24.0, 48.0, 72.0, 168.0}));
}

}  // namespace
}  // namespace yumbo
