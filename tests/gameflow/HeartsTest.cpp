/*
 * Follows lives as they are spent, regained over time, made unlimited or raised in number, with a
 * clock that the tests move by hand. The fixture owns the profile, the time stamps and the heart
 * manager, and can save, tear down and rebuild them to imitate time away from the game. Events
 * fill the fixture's fields, which the tests compare with the profile's own count.
 */
#include <climits>

#include "engine/core/Preferences.h"
#include "engine/scene/Assets.h"
#include "gameflow/hearts/HeartManager.h"
#include "gameflow/hearts/HeartSettings.h"
#include "gameflow/hearts/TimeManager.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"

namespace yumbo {
namespace {

using testing::ElementsAre;

class HeartsTest : public FrameworkTest {
protected:
    HeartsTest() { Start(); }

    void Start() {
        profile.emplace();
        stamps.emplace();
        hearts.emplace();
        regained.clear();
        // The listeners come before Initialization, which already reports the lives regained while
        // the game was closed.
        Events().ListenToEvent(
            ETypeEvent::OnCurrencyChange,
            Bind(this, [this](std::string, int amount, std::string, std::string) { regained.push_back(amount); }));
        Events().ListenToEvent(ETypeEvent::UpdateHeartTimer,
                               Bind(this, [this](int minutes, int seconds) { timer = minutes * 60 + seconds; }));
        Events().ListenToEvent(ETypeEvent::UpdateUnlimitHeartTimer,
                               Bind(this, [this](int h, int m, int s) { unlimitedTimer = h * 3600 + m * 60 + s; }));
        hearts->Initialization();
    }

    // `settings` are those of the next start.
    void RestartAfter(int seconds, std::optional<HeartSettings> settings = {}) {
        (*profile)->SaveGameData();
        // Taken down in the reverse order of Start, after the profile is saved, so that nothing
        // outlives what it was built on.
        hearts.reset();
        stamps.reset();
        profile.reset();
        clock.Skip(TimeSpan::FromSeconds(seconds));
        RestartFramework();
        if (settings) Assets::Add(Assets::kResources, HeartSettings::kAssetName, *settings);
        Start();
    }

    // Long enough for every check to run once more.
    void Pass(int seconds) {
        // The clock jumps over all but the last 6 seconds, and frames run for those: Pass(500)
        // skips 494. Less than 6 would turn the clock back.
        clock.Skip(TimeSpan::FromSeconds(seconds - 6));
        RunFor(6);
    }

    void Spend(int lives) {
        while (lives-- > 0) (*profile)->RemoveHeart(1);
    }

    int Lives() { return static_cast<int>((*profile)->HeartCount()); }
    // Seconds to regain a life, as the settings say.
    int Cycle() const { return hearts->HeartRestoreCycle(); }

    // Declared in the order they are built, so that they are also destroyed with the hearts first.
    std::optional<LoadedProfile> profile;
    std::optional<TimeManager> stamps;
    std::optional<HeartManager> hearts;
    std::vector<int> regained;
    // -1 means that no event has come yet, which tells silence from a timer reported as 0.
    int timer = -1;
    int unlimitedTimer = -1;
};

TEST_F(HeartsTest, OnlyTheFirstLifeSpentStartsThePeriod) {
    // Time spent with all lives in hand must not count towards the first period.
    Pass(500);
    Spend(1);
    Pass(600);
    Spend(1);
    Pass(600);
    EXPECT_NEAR(timer, Cycle() - 1200, 2);
    // Ends the period 4 seconds after its due time. Had the second loss restarted it, 600 seconds
    // would still be missing.
    Pass(Cycle() - 1200 + 4);
    EXPECT_EQ(Lives(), 4);
    EXPECT_THAT(regained, ElementsAre(1));
}

TEST_F(HeartsTest, ThePeriodIsTheOneInTheSettings) {
    RestartAfter(0, HeartSettings{._heartRestoreCycle = 300});
    Spend(2);
    Pass(290);
    EXPECT_EQ(Lives(), 3);
    Pass(20);
    EXPECT_EQ(Lives(), 4);
}

TEST_F(HeartsTest, TimeAwayIsCountedAtStart) {
    Spend(3);
    RestartAfter(2 * Cycle() + 400);
    EXPECT_EQ(Lives(), 4);
    // Lives regained while away arrive as one event, and the 400 seconds left over carry on into
    // the next period.
    EXPECT_THAT(regained, ElementsAre(2));
    EXPECT_EQ(hearts->GetRemainHeartTime(), 400);

    RestartAfter(9 * Cycle());
    EXPECT_EQ(Lives(), 5);
    // Once the time away fills the lives, the event carries the full count of 5, not the single
    // life that was missing.
    EXPECT_THAT(regained, ElementsAre(5));
}

TEST_F(HeartsTest, AClockSetBackRestartsThePeriod) {
    Spend(1);
    RestartAfter(-5000);
    EXPECT_EQ(Lives(), 4);
    // A negative time away gives no lives and takes none; the period starts again from zero.
    EXPECT_EQ(hearts->GetRemainHeartTime(), 0);
}

TEST_F(HeartsTest, TheTimerIsQuietInALevelAndSurvivesASkippedBonus) {
    Spend(1);
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    Pass(60);
    EXPECT_EQ(timer, 0);

    // Drops the running tasks, so the event that follows has to get the regaining of lives going
    // again by itself.
    Tasks().RemoveAllTasks();
    Events().BroadcastEvent(ETypeEvent::OnSkipGamePlayDone);
    Pass(Cycle());
    EXPECT_EQ(Lives(), 5);
}

TEST_F(HeartsTest, UnlimitedLivesAddUpAndOutliveARestart) {
    Spend(4);
    hearts->StartUnlimitedHeart(1, 0);
    Pass(1800);
    // 1800 seconds of the first hour are left, and two hours make 9000. The restart takes 1000 of
    // them, hence the 8000 below.
    hearts->StartUnlimitedHeart(2, 0);
    RestartAfter(1000);
    Spend(2);
    RunFor(1.5);
    EXPECT_EQ(Lives(), 5);
    EXPECT_NEAR(unlimitedTimer, 8000, 3);

    Pass(8010);
    EXPECT_EQ(unlimitedTimer, 0);
    Spend(1);
    EXPECT_EQ(Lives(), 4);
    Pass(Cycle() + 4);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(HeartsTest, AGrantIsWholeEvenWhenTheLastOneRanOutUnnoticed) {
    hearts->StartUnlimitedHeart(60);
    // No frame runs here, so nothing notices that the first grant has ended. Its overrun must not
    // be taken off the next one.
    clock.Skip(TimeSpan::FromHours(5));
    hearts->StartUnlimitedHeart(900);
    EXPECT_EQ((*profile)->UnlimitedHeartCycle(), 900);
}

TEST_F(HeartsTest, AnEndedRaiseFollowsTheLivesDown) {
    // A raise that is already over when it arrives changes nothing.
    hearts->ChangeMaxHeart(9, DateTime::UtcNow().AddSeconds(-1), "late");
    EXPECT_EQ(hearts->MaxHeartCount(), 5);

    hearts->ChangeMaxHeart(8, DateTime::UtcNow().AddDays(1), "pass");
    RestartAfter(3600);
    EXPECT_EQ(Lives(), 8);
    Pass(86400);
    // After the raise ends, the maximum stays at the 8 lives in hand and sinks with each one
    // spent. It stops at the usual 5: the fourth loss leaves 4 lives, but the maximum holds.
    for (const int expected : {8, 7, 6, 5, 5}) {
        EXPECT_EQ(hearts->MaxHeartCount(), expected);
        Spend(1);
        Pass(6);
    }
}

TEST_F(HeartsTest, StampsAreReadOnceAndOnlyWhenMentioned) {
    stamps->StartTimeCycle("Stamp", 400);
    Preferences::SetString("Broken", "yesterday");
    Preferences::Save();
    RestartAfter(100);
    // INT_MAX stands for no known stamp. A saved one counts as unknown until it is mentioned.
    EXPECT_EQ(stamps->UpdateTimeCycle("Stamp"), INT_MAX);

    stamps->MentionTimeObject("Stamp");
    Preferences::DeleteKey("Stamp");
    // With the key deleted, reading again would lose the stamp, so the second mention must keep
    // the one in memory. It was set as 400 seconds old and has aged by 100.
    stamps->MentionTimeObject("Stamp");
    EXPECT_EQ(stamps->UpdateTimeCycle("Stamp"), 500);

    stamps->MentionTimeObject("Broken");
    // Text that is no date is treated like a missing stamp instead of raising an error.
    EXPECT_EQ(stamps->UpdateTimeCycle("Broken"), INT_MAX);
}

}  // namespace
}  // namespace yumbo
