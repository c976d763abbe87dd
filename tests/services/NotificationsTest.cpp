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

class NotificationsTest : public FrameworkTest {
protected:
    NotificationsTest() {
        profile->SetPlayerAuthentication(kPlayerId, "token");
        profile->SetTeamId(1);
    }

    void Pause(bool paused = true) {
        RunFrames();
        Events().BroadcastEvent(ETypeEvent::OnApplicationPause, paused);
    }

    // Seconds from now by type, without the comebacks.
    std::multimap<std::string, int> Reminders() const {
        std::multimap<std::string, int> reminders;
        for (const auto& [id, channel, notification] : center.Schedule().scheduled) {
            const std::string& type = notification.intentData;
            EXPECT_FALSE(notification.text.empty()) << type;
            if (type.find("Life") == std::string::npos && type.find("Tournament") == std::string::npos) continue;
            reminders.emplace(type, std::lround((notification.fireTime - DateTime::Now()).TotalSeconds()));
        }
        return reminders;
    }

    LoadedProfile profile{20};
    LocalizeDetect texts;
    testing::NiceMock<neighbours::MockHeartManager> hearts;
    TestPhone phone;
    TestNotificationCenter center;
    NativeTools tools{phone, center};
    Notifications notifications{*profile, hearts};
};

TEST_F(NotificationsTest, ComebacksAreScheduledOnPauseAndCancelledOnReturn) {
    Pause();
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
    ON_CALL(hearts, GetRemainHeartTime).WillByDefault(testing::Return(1200));
    Pause();
    EXPECT_THAT(Reminders(), ElementsAre(Pair("BecomeFullLife", 9800), Pair("LifeRestored", 9600)));

    clock.Skip(TimeSpan::FromHours(9));  // 21:00, so the lives are back at 23:30
    ON_CALL(hearts, GetRemainHeartTime).WillByDefault(testing::Return(INT32_MAX));
    Pause();
    EXPECT_THAT(Reminders(), ElementsAre(Pair("LifeRestored", 9000 + 11 * kHour)));
}

TEST_F(NotificationsTest, TournamentsWarnOnlyWhileThereIsTime) {
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, 1, true, 30 * kHour);
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, 0, true, 6 * kHour);
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, 0, false, 0);
    Pause();
    EXPECT_THAT(Reminders(),
                ElementsAre(Pair("AfterStarTournament", 6 * kHour + 10), Pair("AfterTeamTournament", 30 * kHour + 10),
                            Pair("OnDayForTeamTournament", 6 * kHour)));
}

TEST_F(NotificationsTest, ThereIsOneReminderToAskForLivesUntilThePlayerLeaves) {
    for (int pass = 0; pass < 2; ++pass) {
        Events().BroadcastEvent(ETypeEvent::OnAskDonation, kPlayerId, "Ann");
        Pause();
        Pause(false);
    }
    Events().BroadcastEvent(ETypeEvent::OnUserLeave, kPlayerId + 1, "Bob");
    EXPECT_THAT(Reminders(), ElementsAre(Pair("AskLife", 4 * kHour)));
    Events().BroadcastEvent(ETypeEvent::OnUserKicked, kPlayerId, "Ann");
    EXPECT_THAT(Reminders(), IsEmpty());
}

}  // namespace
}  // namespace yumbo
