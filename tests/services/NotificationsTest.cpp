/*
 * Checks which reminders Notifications leaves with the notification centre, when they fall due and
 * what removes them. Pause() broadcasts that the game goes to the background or comes back, and
 * Reminders() reads the schedule as seconds from the test's present moment. One fixture answers
 * questions about lives from a mock, so the expected times can be worked out by hand. The other
 * runs the real HeartManager against a moving clock and compares its lives with the promised time.
 */
#include "engine/scene/Assets.h"
#include "gameflow/hearts/HeartManager.h"
#include "gameflow/hearts/HeartSettings.h"
#include "gameflow/hearts/TimeManager.h"
#include "player/Neighbours.h"
#include "player/localization/LocalizeDetect.h"
#include "services/device/NativeTools.h"
#include "services/notifications/Notifications.h"
#include "standins/DeviceStandIns.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kHour = 3600;
constexpr int64_t kPlayerId = 7;

// A player in a team, with the device's notification centre.
class RemindersTest : public FrameworkTest {
protected:
    RemindersTest() {
        // The id matters later: events about members carry one, and only those with this id
        // concern the player.
        profile->SetPlayerAuthentication(kPlayerId, "token");
        profile->SetTeamId(1);
    }

    void Pause(bool paused = true) {
        RunFrames();
        Events().BroadcastEvent(ETypeEvent::OnApplicationPause, paused);
    }

    // Seconds from now by type, without the comebacks.
    std::multimap<std::string, int> Reminders() const {
        // A multimap keeps duplicates, so a reminder scheduled twice would show up twice. It is
        // sorted by type, which is the order the expected lists follow.
        std::multimap<std::string, int> reminders;
        for (const auto& [id, channel, notification] : center.Schedule().scheduled) {
            const std::string& type = notification.intentData;
            // Comes before the filter, so the comebacks must have a text too.
            EXPECT_FALSE(notification.text.empty()) << type;
            if (type.find("Life") == std::string::npos && type.find("Tournament") == std::string::npos) continue;
            reminders.emplace(type, std::lround((notification.fireTime - DateTime::Now()).TotalSeconds()));
        }
        return reminders;
    }

    LoadedProfile profile{20};
    LocalizeDetect texts;
    TestPhone phone;
    TestNotificationCenter center;
    NativeTools tools{phone, center};
};

class NotificationsTest : public RemindersTest {
protected:
    testing::NiceMock<neighbours::MockHeartManager> hearts;
    Notifications notifications{*profile, hearts};
};

// With the lives' own rules running.
class LifeReminderTest : public RemindersTest {
protected:
    LifeReminderTest() { hearts.Initialization(); }

    // In steps, so that the checks of lives run all along, as they do while the game is open.
    void Advance(int seconds) {
        for (; seconds > 0; seconds -= kStep) {
            // Skips all but one second of the step and runs that last second frame by frame.
            // Advance(102) makes twenty steps of 5 s and one of 2 s, for which the clock skips 1
            // s.
            clock.Skip(TimeSpan::FromSeconds(std::min(seconds, kStep) - 1));
            RunFor(1);
        }
    }
    int Lives() { return static_cast<int>(profile->HeartCount()); }

    static constexpr int kStep = 5;
    TimeManager stamps;
    HeartManager hearts;
    // Holds on to the profile and the hearts given here, so it is declared after both.
    Notifications notifications{*profile, hearts};
};

TEST_F(NotificationsTest, ComebacksAreScheduledOnPauseAndCancelledOnReturn) {
    Pause();
    // The quit after the pause must not add the five comebacks a second time.
    Events().BroadcastEvent(ETypeEvent::OnApplicationQuit);
    std::vector<double> hours;
    for (const auto& entry : center.Schedule().scheduled)
        hours.push_back((entry.notification.fireTime - DateTime::Now()).TotalHours());
    EXPECT_THAT(hours, ElementsAre(12, 24, 48, 72, 168));
    EXPECT_THAT(Reminders(), IsEmpty());

    Pause(false);
    EXPECT_THAT(center.Schedule().scheduled, IsEmpty());
}

TEST_F(NotificationsTest, LifeRemindersCountTheTimeLeftAndKeepTheQuietHours) {
    profile->RemoveHeart(5);
    const int cycle = Assets::Load<HeartSettings>(Assets::kResources, HeartSettings::kAssetName)->_heartRestoreCycle;
    ON_CALL(hearts, HeartRestoreCycle).WillByDefault(testing::Return(cycle));
    ON_CALL(hearts, GetRemainHeartTime).WillByDefault(testing::Return(1200));
    Pause();
    // The 1200 s have already passed in the current cycle, so the first life needs the rest of it
    // and the other four a full cycle each. With a cycle of 1800 s that is 600 + 7200 = 7800 s,
    // and BecomeFullLife follows 200 s later.
    const int restored = cycle - 1200 + 4 * cycle;
    EXPECT_THAT(Reminders(), ElementsAre(Pair("BecomeFullLife", restored + 200), Pair("LifeRestored", restored)));

    // Due now, so the lives are back at half past midnight, and the reminder waits until half past ten.
    ON_CALL(hearts, GetRemainHeartTime).WillByDefault(testing::Return(INT32_MAX));
    clock.Skip(TimeSpan::FromHours(12.5) - TimeSpan::FromSeconds(4 * cycle));
    // There was no return in between, and still one LifeRestored is found: a new pause replaces
    // the old schedule.
    Pause();
    EXPECT_THAT(Reminders(), ElementsAre(Pair("LifeRestored", 4 * cycle + 10 * kHour)));
}

TEST_F(LifeReminderTest, LivesAreBackWhenTheReminderSaysSo) {
    constexpr int kRoom = 60;  // the checks of lives run once a second, and each step here is a few seconds
    for (const int spent : {1, 3, 5}) {
        for (int life = 0; life < spent; ++life) profile->RemoveHeart(1);
        // Lets part of a cycle pass before the pause, so the reminder has to allow for time
        // already served.
        Advance(100);
        Pause();
        const auto reminders = Reminders();
        ASSERT_TRUE(reminders.contains("LifeRestored")) << spent;
        const int restored = reminders.find("LifeRestored")->second;
        Pause(false);

        // Brackets the promised moment: a minute before it a life is still missing, a minute after
        // it all are back. The next round therefore starts with full lives.
        Advance(restored - kRoom);
        EXPECT_LT(Lives(), IHeartManager::kDefaultMaxHeartCount) << spent;
        Advance(2 * kRoom);
        EXPECT_EQ(Lives(), IHeartManager::kDefaultMaxHeartCount) << spent << " lives spent, reminded " << restored;
    }
}

TEST_F(NotificationsTest, TournamentsWarnOnlyWhileThereIsTime) {
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, 1, true, 30 * kHour);
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, 0, true, 6 * kHour);
    // The last event, with false and no time left, does not take away the reminder of the
    // tournament with 6 hours to go.
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, 0, false, 0);
    Pause();
    EXPECT_THAT(Reminders(),
                ElementsAre(Pair("AfterStarTournament", 6 * kHour + 10), Pair("AfterTeamTournament", 30 * kHour + 10),
                            Pair("OnDayForTeamTournament", 6 * kHour)));
}

TEST_F(NotificationsTest, ThereIsOneReminderToAskForLivesUntilThePlayerLeaves) {
    // Two requests, each followed by a pause and a return, leave a single AskLife. Unlike the
    // comebacks, it outlasts the return.
    for (int pass = 0; pass < 2; ++pass) {
        Events().BroadcastEvent(ETypeEvent::OnAskDonation, kPlayerId, "Ann");
        Pause();
        Pause(false);
    }
    // Another member's leaving changes nothing; the reminder goes only when the event carries the
    // player's own id.
    Events().BroadcastEvent(ETypeEvent::OnUserLeave, kPlayerId + 1, "Bob");
    EXPECT_THAT(Reminders(), ElementsAre(Pair("AskLife", 4 * kHour)));
    Events().BroadcastEvent(ETypeEvent::OnUserKicked, kPlayerId, "Ann");
    EXPECT_THAT(Reminders(), IsEmpty());
}

}  // namespace
}  // namespace yumbo
