/*
 * Schedules local reminders when the game pauses or quits, and cancels them, all but one, when it
 * comes back. While the game runs, events fill in up to three end dates, held in UTC; Prepare
 * turns those, the lives and some fixed delays into notifications. Each kind has a Slot: the id to
 * ask for and the preference key that keeps the id given back, so a later run can still cancel it.
 * Quiet hours are judged by local time and apply only to the reminders about lives.
 */
#include "services/notifications/Notifications.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/Markup.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IHeartManager.h"
#include "online/api/TeamRecords.h"
#include "online/api/TournamentRecords.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "services/api/INativeTools.h"
#include "services/device/INotificationTools.h"

namespace yumbo {

namespace {

using Slot = Notifications::Slot;

// Ids and keys must stay distinct, or one reminder would replace or cancel another. Renaming a key
// loses track of the notification already scheduled under the old name.
constexpr Slot kComeback12h{1, "Notification12hId"};
constexpr Slot kComeback24h{2, "Notification24hId"};
constexpr Slot kComeback48h{3, "Notification48hId"};
constexpr Slot kComeback72h{4, "Notification72hId"};
constexpr Slot kComeback168h{5, "Notification168hID"};
constexpr Slot kLifeRestored{7, "LifeRestoredNotificationsId"};
constexpr Slot kFullLife{8, "BecomeFullLifeNotificationsId"};
constexpr Slot kAskLife{10, "AskLifeNotificationsId"};
constexpr Slot kAfterTeamTournament{11, "AfterTeamTournamentNotificationId"};
constexpr Slot kBeforeTeamTournament{12, "OnDayForTeamTournamentId"};
constexpr Slot kAfterStarTournament{13, "AfterStarTournamentNotificationId"};
constexpr Slot kBeforeStarTournament{14, "ToDayStarTournamentEnd"};

constexpr const char* NOTIFICATION_TITLE = "Yumbo";
constexpr Color kIconColor{1, 0.3f, 0.15f, 1};
constexpr const char* GAME_TIME = "FoodTime";
constexpr const char* PLAY_GAME = "ThousandsOfPlayers";
constexpr std::array NOTIFICATION_12H_KEY{"ManyLevel", GAME_TIME};
constexpr std::array NOTIFICATION_24H_KEY{"SoManyThing", "TrapFoods", "HighestLevel"};

constexpr int kFirstTeamLevel = 20;
// In seconds.
constexpr int kFullLifeLag = 200;
constexpr int kTournamentEndLag = 10;
constexpr int kShortestWarningDelay = 4;

// Looked up anew on each use. Null when no INativeTools is registered or it has no notification
// back end.
INotificationTools* Tool() {
    const auto nativeTools = CServiceLocator::Resolve<INativeTools>();
    return nativeTools ? nativeTools->NotificationTool() : nullptr;
}

// Needs a tool to be present; Prepare checks that before any of its steps get here. Without a type
// of its own, a notification carries its message key as the type.
void Send(Slot slot, TimeSpan delay, const char* messageKey, const char* type = nullptr) {
    const std::string message = WithoutMarkup(Service<ILocalizeDetect>().GetTermTranslationNoneToRorevuz(messageKey));
    const int id = Tool()->Send(delay, NOTIFICATION_TITLE, message, kIconColor, slot.id, type ? type : messageKey,
                                NotificationIcon::Heart);
    // A negative id is not stored, since ClearNotificationId reads negative as "nothing
    // scheduled".
    if (id >= 0) Preferences::SetInt(slot.preferenceKey, id);
}

// After a cancel the slot goes back to -1, so clearing it twice is harmless.
void ClearNotificationId(Slot slot) {
    const int id = Preferences::GetInt(slot.preferenceKey, -1);
    if (id < 0) return;
    if (INotificationTools* tool = Tool()) tool->CancelNotification(id);
    Preferences::SetInt(slot.preferenceKey, -1);
}

// Moves a delay so that it ends outside the quiet hours. At 21:30 a delay of 2 hours would end at
// 23:30; that is pushed to 10:30, so the result is 13 hours. The clock is read once, so both sides
// of the sum use the same moment.
TimeSpan PastQuietHours(TimeSpan delay) {
    const DateTime now = DateTime::Now();
    return Notifications::DelayIfNeeded(now + delay) - now;
}

// Uses the date up. Nothing when it is unknown or has passed.
std::optional<TimeSpan> TakeTimeUntil(std::optional<DateTime>& date) {
    const auto taken = std::exchange(date, std::nullopt);
    const DateTime now = DateTime::UtcNow();
    return taken && *taken > now ? std::optional(*taken - now) : std::nullopt;
}

}  // namespace

// Quiet from 23:00 up to 9:59: 22:59 and 10:00 are both still allowed.
bool Notifications::IsBadTime(DateTime localTime) { return localTime.Hour() > 22 || localTime.Hour() < 10; }

DateTime Notifications::DelayIfNeeded(DateTime localTime) {
    while (IsBadTime(localTime)) localTime = localTime.AddHours(1);
    // Whole hours were added, so the minutes are kept: 0:40 becomes 10:40.
    return localTime;
}

Notifications::Notifications(IPlayerProfile& playerProfile, IHeartManager& heartManager)
    : _playerProfile(playerProfile), _heartManager(heartManager) {
    // A missing tool is only logged and the events are still listened to, because Tool() may find
    // one later.
    if (INotificationTools* tool = Tool()) {
        tool->CancelAllDisplayedNotifications();
    } else {
        Log::Error("Native Tools for handle Notification is null");
    }
    const auto events = CServiceLocator::Resolve<IEventManager>();
    if (!events) {
        Log::Error("event manager is null in Notifications");
        return;
    }
    events->ListenToEvent(ETypeEvent::OnApplicationQuit, Bind(this, &Notifications::Prepare));
    events->ListenToEvent(ETypeEvent::OnApplicationPause, Bind(this, &Notifications::OnApplicationPause));
    events->ListenToEvent(ETypeEvent::OnUserKicked, Bind(this, &Notifications::PlayerHasNoTeam));
    events->ListenToEvent(ETypeEvent::OnUserLeave, Bind(this, &Notifications::PlayerHasNoTeam));
    events->ListenToEvent(ETypeEvent::OnAskDonation, Bind(this, &Notifications::DonateRequest));
    events->ListenToEvent(ETypeEvent::OnTournamentStateUpdate, Bind(this, &Notifications::TournamentStateUpdate));
    events->ListenToEvent(ETypeEvent::OnSocialDataSynced, Bind(this, &Notifications::SocialDataSynced));
}

void Notifications::ClearNotifications() {
    // With the dates gone, the next Prepare has nothing to schedule from them. A reminder for
    // asking lives that is already scheduled stays.
    _askDonationFreeDate = _teamTournamentEndDate = _starTournamentEndDate = std::nullopt;
    CancelSpecificNotification();
}

void Notifications::NotificationTestShow() {
    constexpr const char* text = "test notification";
    if (INotificationTools* tool = Tool()) {
        // The id 101 belongs to no slot and the returned one is not stored, so ClearNotificationId
        // does not reach this notification.
        Log::Info("notif id : {}", tool->Send(TimeSpan::FromSeconds(5), NOTIFICATION_TITLE, text, kIconColor, 101, text,
                                              NotificationIcon::Heart));
    }
}

void Notifications::OnApplicationPause(bool pauseStatus) { pauseStatus ? Prepare() : CancelSpecificNotification(); }

void Notifications::TournamentStateUpdate(int typeIndex, bool state, int remainTime) {
    // An update with a false state leaves the known date alone; one with a true state and no time
    // left clears it.
    if (!state) return;
    const auto end = remainTime > 0 ? std::optional(DateTime::UtcNow().AddSeconds(remainTime)) : std::nullopt;
    if (typeIndex == static_cast<int>(ETournamentType::Star)) _starTournamentEndDate = end;
    if (typeIndex == static_cast<int>(ETournamentType::Team)) _teamTournamentEndDate = end;
}

void Notifications::DonateRequest(std::int64_t playerId, const std::string&) {
    if (IsOwnId(playerId)) _askDonationFreeDate = DateTime::UtcNow().AddSeconds(_playerProfile->AskLifeTimeLimit());
}

void Notifications::SocialDataSynced(const PlayerSocialData& socialData) {
    const DateTime now = DateTime::UtcNow();
    // LastDonateDate() is used as seconds gone by since the last request, not as a date. With a
    // limit of 3600 and a value of 600.8, the wait is 3600 - 600 = 3000 seconds. A wait under one
    // second leaves the date as it was.
    const double wait = _playerProfile->AskLifeTimeLimit() - std::trunc(socialData.LastDonateDate());
    if (wait >= 1) _askDonationFreeDate = now.AddSeconds(wait);
}

void Notifications::PlayerHasNoTeam(std::int64_t playerId, const std::string&) {
    if (!IsOwnId(playerId)) return;
    // The reminder for asking lives has to be named here, as CancelSpecificNotification passes it
    // over.
    for (const Slot slot : {kAskLife, kAfterTeamTournament, kBeforeTeamTournament}) ClearNotificationId(slot);
}

bool Notifications::IsOwnId(std::int64_t playerId) const {
    // Without the first test, an id of 0 in an event would match a profile whose id is 0 too.
    return playerId > 0 && playerId == _playerProfile->PlayerId();
}

void Notifications::Prepare() {
    // Pause and quit can both arrive in one frame, and only the first call may do the work. A
    // second pass would cancel the tournament reminders and could not set them again, their dates
    // being used up.
    if (std::exchange(_setTime, Time::FrameCount()) == Time::FrameCount()) {
        Log::Warning("lost frame");
        return;
    }
    if (!Tool()) return;
    // Comes before the scheduling because Send overwrites the stored ids, and a notification whose
    // id is lost can no longer be cancelled.
    CancelSpecificNotification();
    SetLifeNotifications();
    SetAskLifeNotifications();
    SetTournamentNotifications();
    SetComebackNotifications();
    // The ids have to outlast the process for the next run to cancel by them.
    Preferences::Save();
}

void Notifications::SetLifeNotifications() {
    const int cycle = _heartManager->HeartRestoreCycle();
    const int lives = static_cast<int>(_playerProfile->HeartCount());
    const int missing = IHeartManager::kDefaultMaxHeartCount - lives;
    if (missing <= 0) return;

    // The next life is on its way; each of the others takes a whole period after it.
    const int untilNextLife = cycle - std::clamp(_heartManager->GetRemainHeartTime(), 0, cycle);
    // This is when all lives are back. GetRemainHeartTime() is taken as the part of the period
    // already run: with a period of 1800, 600 run and 3 lives missing, it is 1200 + 2 * 1800 =
    // 4800 seconds. The clamp keeps the first part between 0 and one period.
    const TimeSpan restored = TimeSpan::FromSeconds(untilNextLife + (missing - 1) * cycle);
    Send(kLifeRestored, PastQuietHours(restored), "LifeRestored");

    const TimeSpan full = restored + TimeSpan::FromSeconds(kFullLifeLag);
    // Sent only to a player with no lives left. It counts from the unshifted time and, if it would
    // fall into quiet hours, is dropped and not moved.
    if (lives == 0 && !IsBadTime(DateTime::Now() + full)) Send(kFullLife, full, "BecomeFullLife");
}

void Notifications::SetAskLifeNotifications() {
    // Returning here leaves the date in place, so a later Prepare can still use it.
    if (_playerProfile->GetCurrentLevel() < kFirstTeamLevel || _playerProfile->TeamId() <= 0) return;
    if (const auto wait = TakeTimeUntil(_askDonationFreeDate)) {
        // This reminder outlives a return to the game, so an earlier one may still be scheduled.
        ClearNotificationId(kAskLife);
        Send(kAskLife, PastQuietHours(*wait), "AskLifeNotification", "AskLife");
    }
}

void Notifications::SetTournamentNotifications() {
    const auto schedule = [](std::optional<DateTime>& end, Slot after, const char* afterKey, Slot before,
                             const char* beforeKey, double warningHours) {
        // The date is used up here, so the next pause schedules these again only if a new
        // tournament update has come in between.
        const auto left = TakeTimeUntil(end);
        if (!left) return;
        Send(after, *left + TimeSpan::FromSeconds(kTournamentEndLag), afterKey);
        const TimeSpan untilWarning = *left - TimeSpan::FromHours(warningHours);
        // With 30 hours left and a warning of 24, the notice comes in 6 hours and the closing one
        // in 30 hours and 10 seconds. With 24 hours and 3 seconds left, the warning is skipped, as
        // 3 is not above 4.
        if (untilWarning.TotalSeconds() > kShortestWarningDelay) Send(before, untilWarning, beforeKey);
    };
    schedule(_teamTournamentEndDate, kAfterTeamTournament, "AfterTeamTournament", kBeforeTeamTournament,
             "OnDayForTeamTournament", 24);
    schedule(_starTournamentEndDate, kAfterStarTournament, "AfterStarTournament", kBeforeStarTournament,
             "ToDayStarTournamentEnd", 6);
}

void Notifications::SetComebackNotifications() {
    // Each call draws by itself, so the reminders that share a list of keys may show the same
    // text.
    const auto anyOf = [](const auto& keys) { return keys[Random::Index(keys.size())]; };
    Send(kComeback12h, TimeSpan::FromHours(12), anyOf(NOTIFICATION_12H_KEY));
    Send(kComeback24h, TimeSpan::FromHours(24), anyOf(NOTIFICATION_24H_KEY));
    Send(kComeback48h, TimeSpan::FromHours(48), PLAY_GAME);
    Send(kComeback72h, TimeSpan::FromHours(72), anyOf(NOTIFICATION_24H_KEY));
    Send(kComeback168h, TimeSpan::FromHours(168), anyOf(NOTIFICATION_24H_KEY));
}

// All but the one for asking for lives, whose date would not be announced again.
void Notifications::CancelSpecificNotification() {
    // A new slot that Prepare fills belongs in this list too, unless it is cleared elsewhere;
    // otherwise its reminder would still appear after the player has returned.
    for (const Slot slot :
         {kComeback12h, kComeback24h, kComeback48h, kComeback72h, kComeback168h, kAfterStarTournament,
          kBeforeStarTournament, kAfterTeamTournament, kBeforeTeamTournament, kLifeRestored, kFullLife}) {
        ClearNotificationId(slot);
    }
}

}  // namespace yumbo
