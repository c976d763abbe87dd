/*
 * Keeps the stored lives in step with the server through two timers, one for a full fetch and one
 * for a poll. A successful full fetch starts the polling, and each poll that brings a team
 * member's gifts sets up the next. A failure sets the delay by its status, except Unauthorized,
 * which schedules nothing. The busy flags hold back a second request of the same kind, and the
 * task ids tell whether a timer is pending. Initialization has to come first, as it supplies the
 * callbacks.
 */
#include "menu/lives/LivesPoller.h"

#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IVantoGameManager.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// Seconds until the next attempt.
constexpr double kWhileOffline = 12;
constexpr double kWhilePlaying = 18;
constexpr double kAfterFullFetch = 20;
constexpr double kAfterPoll = 15;

struct RetryDelays {
    double serverError;
    double notFound;
    double unavailable;
    double other;

    double After(HttpStatusCode status) const {
        switch (status) {
            case HttpStatusCode::InternalServerError: return serverError;
            case HttpStatusCode::NotFound: return notFound;
            case HttpStatusCode::ServiceUnavailable: return unavailable;
            default: return other;
        }
    }
};

// The same status can wait longer after a full fetch than after a poll: NotFound gives 35 seconds
// here and 25 there, while a server error gives 55 in both.
constexpr RetryDelays kFullFetchRetry{.serverError = 55, .notFound = 35, .unavailable = 25, .other = 12};
constexpr RetryDelays kPollRetry{.serverError = 55, .notFound = 25, .unavailable = 15, .other = 8};

void Cancel(TaskId& task) { Tasks().RemoveTask(std::exchange(task, kNoTask)); }

}  // namespace

void LivesPoller::Initialization(Callback<> onAllLives, Callback<std::vector<ExtraLiveData>> onNewLives) {
    _onAllLives = std::move(onAllLives);
    _onNewLives = std::move(onNewLives);
    Events().ListenToEvent(ETypeEvent::OnRemoveAllTask, Bind(this, &LivesPoller::OnRemoveAllTask));
}

void LivesPoller::RetriveAllLives() {
    // Also needed when the timer itself made this call: its id must be cleared, or SyncNowIfIdle
    // would still take a fetch to be pending.
    Cancel(_syncAllLivesTaskId);
    auto& online = Service<IOnlineService>();
    if (!online.IsPlayerAuthenticted()) return ScheduleFullFetch(kWhileOffline);
    if (std::exchange(_isSyncingAllLives, true)) return;
    online.GetAllExtraLives(Bind(this, &LivesPoller::OnAllLives), Bind(this, &LivesPoller::OnAllLivesFailed));
}

void LivesPoller::OnAllLives() {
    // No lives are passed along; the page reads them from the profile. The busy flag is still set
    // meanwhile, so SyncNowIfIdle does nothing during the callback.
    _onAllLives();
    _isSyncingAllLives = false;
    SchedulePoll(kAfterFullFetch);
}

void LivesPoller::OnAllLivesFailed(HttpStatusCode status) {
    _isSyncingAllLives = false;
    if (status != HttpStatusCode::Unauthorized) ScheduleFullFetch(kFullFetchRetry.After(status));
}

void LivesPoller::SyncLives() {
    Cancel(_newLiveTaskId);
    auto& online = Service<IOnlineService>();
    if (!online.IsPlayerAuthenticted()) return SchedulePoll(kWhileOffline);
    if (Service<IVantoGameManager>().GameState() != EGameState::Home) return SchedulePoll(kWhilePlaying);
    if (_isSyncingLives) return;

    const auto& profile = Service<IPlayerProfile>();
    const auto onFailed = Bind(this, &LivesPoller::OnSyncFailed);
    if (profile.IsTeamMember()) {
        _isSyncingLives = true;
        // Only a member asks for new gifts. A player without a team merely reports used lives, and
        // success there sets no new timer, so the polling comes to rest.
        online.GetNewExtraLives(Bind(this, &LivesPoller::OnNewLives), onFailed);
    } else if (profile.UsedExtraLiveCount() > 0) {
        _isSyncingLives = true;
        online.SyncUsedLives(Bind(this, [this](int) { _isSyncingLives = false; }), onFailed);
    }
}

void LivesPoller::OnNewLives(const std::vector<ExtraLiveData>& lives) {
    if (!lives.empty()) _onNewLives(lives);
    _isSyncingLives = false;
    // Timed from the reply, so a slow answer delays the next poll instead of overlapping it.
    SchedulePoll(kAfterPoll);
}

void LivesPoller::OnSyncFailed(HttpStatusCode status) {
    _isSyncingLives = false;
    if (status != HttpStatusCode::Unauthorized) SchedulePoll(kPollRetry.After(status));
}

void LivesPoller::SyncNowIfIdle() {
    // A pending poll is no obstacle, as SyncLives cancels it and goes ahead now. A player who is
    // not authenticated is left alone, so that the poll's timer is not set back.
    if (_isSyncingAllLives || _isSyncingLives || _syncAllLivesTaskId != kNoTask) return;
    if (Service<IOnlineService>().IsPlayerAuthenticted()) SyncLives();
}

void LivesPoller::Reset() {
    Cancel(_newLiveTaskId);
    Cancel(_syncAllLivesTaskId);
    _isSyncingAllLives = _isSyncingLives = false;
}

void LivesPoller::ScheduleFullFetch(double seconds) {
    Cancel(_syncAllLivesTaskId);
    _syncAllLivesTaskId = Tasks().StartDelayTask(Bind(this, &LivesPoller::RetriveAllLives), seconds);
}

void LivesPoller::SchedulePoll(double seconds) {
    Cancel(_newLiveTaskId);
    _newLiveTaskId = Tasks().StartDelayTask(Bind(this, &LivesPoller::SyncLives), seconds);
}

void LivesPoller::OnRemoveAllTask() {
    // The ids outlive the removed tasks and so show which timers were lost. Each is started again
    // with a full new delay, not with the time it had left.
    if (_syncAllLivesTaskId != kNoTask) ScheduleFullFetch(kWhileOffline);
    if (_newLiveTaskId != kNoTask) SchedulePoll(kWhilePlaying);
}

}  // namespace yumbo
