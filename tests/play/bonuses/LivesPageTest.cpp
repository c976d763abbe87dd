/*
 * Follows extra lives from the server or a reward to the lives page and on to the player's hearts.
 * The fixture acts on both sides: JoinTeam works through the running game, while ReceiveThreeGifts
 * makes teammates on the test server, whose gifts reach the profile only when the game next polls.
 * Tests therefore wait for the count to change before they use the page. One test reads the
 * header's clocks frame by frame after a lost level, and SecondsOn turns their texts into numbers.
 */
#include <gmock/gmock.h>

#include "engine/ui/Inspect.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "framework/utility/StringExtensions.h"
#include "gameflow/api/IHeartManager.h"
#include "menu/api/IMainMenuScroll.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

constexpr int64_t kOpenSampleTeam = 1;

class LivesPageTest : public GameTest {
protected:
    void SetUp() override {
        Launch({.level = 21});
        game->Wait(15);
    }

    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }

    void OpenPage() {
        TapAndSettle("MainMenu/LivesTab");
        game->Wait(1);
    }
    // The player is given a name before asking to join, and each request gets a second to be
    // answered before the next step relies on it.
    void JoinTeam() {
        Service<IOnlineService>().ApplyNikeName("Ada", 1, {}, {});
        game->Wait(1);
        Service<IOnlineService>().TryJoinToTeam(kOpenSampleTeam, {}, {});
        game->Wait(1);
        ASSERT_TRUE(Profile().IsTeamMember());
    }
    // The request for lives comes first, then each mate joins the same team before giving one.
    static void ReceiveThreeGifts() {
        auto server = ServerChoice::Controls();
        server.AskForLives(Profile().PlayerId());
        for (const char* name : {"Basil", "Clover", "Dill"}) {
            const int64_t mate = server.AddPlayer(name, 30);
            server.JoinTeam(mate, kOpenSampleTeam);
            server.GiveLife(mate, Profile().PlayerId());
        }
    }
    void WaitForGifts(int count, double seconds) {
        game->WaitUntil([&] { return Profile().LiveCounts() == count; }, "the gifts", seconds);
        game->Wait(1);
    }
};

// The seconds that a clock of the header reads, "29 :05 " or "1 :59 :05 ", or none for another text.
std::optional<int> SecondsOn(const std::string& text) {
    int parts[3] = {};
    int count = 0;
    for (const std::string& field : StringExtensions::Split(text, ':')) {
        const std::string part = StringExtensions::Trim(field);
        // The count is checked first, so a fourth field cannot write past the array, and the digit
        // check keeps std::stoi from throwing on ordinary words.
        if (count == 3 || part.empty() || !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }))
            return {};
        parts[count++] = std::stoi(part);
    }
    // A lone number, such as a coin count, is not a clock.
    if (count < 2) return {};
    // "29 :05 " gives 29 * 60 + 5 = 1745 and "1 :59 :05 " gives 3600 + 3540 + 5 = 7145.
    return count == 2 ? parts[0] * 60 + parts[1] : parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// Coming home from a level that took a life, the header tells the time to the next one as it is from the first frame:
// never a zero time while the true one is not yet known.
TEST_F(LivesPageTest, ComingHomeTheHeaderTellsTheTimeToTheNextLifeFromTheFirstFrame) {
    const auto& hearts = Service<IHeartManager>();
    game->StartText(OneTapLevel());
    // Lets the life timer run well into its cycle, so a header that starts from a full cycle at
    // home would be seen as wrong.
    game->Wait(100);
    for (const char* widget : {"GameHUD/Options", "GameHUD/Quit", "QuitGameUIScreen/Quit"}) {
        TapAndSettle(widget);
        game->Wait(0.5);
    }
    WaitForScreen("TryAgainScreen");
    game->Wait(0.5);
    game->Tap("TryAgainScreen/Close");
    std::vector<std::string> wrong;
    for (int frame = 0; frame < 300; ++frame) {
        game->Frame();
        // GetRemainHeartTime is taken from the cycle here, so what it returns is the part already
        // gone by and the difference is the time still to wait.
        const int truth = hearts.HeartRestoreCycle() - hearts.GetRemainHeartTime();
        for (const std::string& text : ui::VisibleTexts()) {
            // The other clocks on the home page, the events', are hours away from it.
            const std::optional<int> seconds = SecondsOn(text);
            // With 1690 seconds to go, 1689 to 1691 are right and 1688 is wrong, while 3000 is
            // 1310 away and taken for another clock. Zero is wrong whatever the truth.
            if (seconds && (*seconds == 0 || (std::abs(*seconds - truth) > 1 && std::abs(*seconds - truth) < 600)))
                wrong.push_back(fmt::format("frame {}: {}", frame, text));
        }
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
    // Shows that over 100 seconds of the cycle have passed, so the time spent in the level was
    // counted.
    EXPECT_LT(hearts.HeartRestoreCycle() - hearts.GetRemainHeartTime(), hearts.HeartRestoreCycle() - 100);
}

TEST_F(LivesPageTest, AnEmptyPageLeadsToTheTeamPage) {
    OpenPage();
    TapAndSettle("LivesPage/LivesJoinTeam");
    game->Wait(1);
    EXPECT_NEAR(Service<IMainMenuScroll>().NormalPosition(), 0.75f, 0.01f);
    JoinTeam();
    OpenPage();
    EXPECT_TRUE(game->CanTap("LivesPage/LivesAskTeam"));
}

TEST_F(LivesPageTest, AGiftListedBehindOtherLivesIsTheOneThatIsTaken) {
    JoinTeam();
    Profile().AddExtraHeart(2, ExtraHeartType::DailyRewardHeart);
    OpenPage();
    ReceiveThreeGifts();
    WaitForGifts(3, 20);
    // Index 1 is the second gift. The two daily lives are listed before the gifts, which makes it
    // the fourth button on the page.
    const std::string second = Profile().LiveItems()[1].liveId;

    // Without room the life would be refused. The hearts go from 5 to 3, and the gift makes them
    // 4.
    Profile().RemoveHeart(2);
    TapAndSettle("LivesPage/Get#4");
    EXPECT_EQ(Profile().UsedLiveIds(), std::vector{second});
    EXPECT_EQ(Profile().DailyRewardHeartCount(), 2u);
    EXPECT_EQ(Profile().HeartCount(), 4u);

    // By then the used life is no longer pending, and one of the three gifts is gone.
    game->Wait(16);
    EXPECT_EQ(Profile().UsedExtraLiveCount(), 0);
    EXPECT_EQ(Profile().LiveCounts(), 2);
}

TEST_F(LivesPageTest, FullMeansTheCurrentMaximum) {
    Service<IHeartManager>().ChangeMaxHeart(8, DateTime::UtcNow().AddSeconds(3600), "Test");
    Profile().AddHeart(8);
    Profile().AddExtraHeart(2, ExtraHeartType::StarChestHeart);
    OpenPage();
    TapAndSettle("LivesPage/Get");
    EXPECT_EQ(Profile().AllLiveCounts(), 2);
    // 8 - 3 = 5 hearts would be full under the usual maximum of five; under 8 there is still room,
    // so the life is taken and makes 6.
    Profile().RemoveHeart(3);
    TapAndSettle("LivesPage/Get");
    EXPECT_EQ(Profile().HeartCount(), 6u);
}

TEST_F(LivesPageTest, ThePollOutlivesTheDroppingOfAllTasks) {
    JoinTeam();
    // The gifts are sent only after this, so they can arrive only if polling goes on without the
    // dropped tasks.
    Tasks().RemoveAllTasks();
    ReceiveThreeGifts();
    WaitForGifts(3, 20);
}

TEST_F(LivesPageTest, AFailedPollWaitsByItsStatus) {
    JoinTeam();
    ReceiveThreeGifts();
    ServerChoice::Controls().Fail("Live/NewLives", HttpStatusCode::InternalServerError, 1);
    ExpectError("NewExtraLives Error");
    OpenPage();
    // The gifts are still missing after 52 seconds and must come within 4 more, so a retry that is
    // too early fails as well as one too late. Without a failure 20 seconds are enough.
    game->Wait(52);
    EXPECT_EQ(Profile().LiveCounts(), 0);
    WaitForGifts(3, 4);
}

}  // namespace
}  // namespace yumbo
