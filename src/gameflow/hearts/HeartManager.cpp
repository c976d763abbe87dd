/*
 * Gives lives back by comparing the time since a stamp with the length of a period.
 * CheckHeartState settles what has passed and starts the repeating check for the present mode,
 * HeartUpdate for normal lives or UnlimitedHurtUpdate for an unlimited period. UpdateMaxHeart runs
 * beside them and sets the maximum that the normal rules compare with. The stamps must be
 * mentioned to the time manager before the checks read them, which Initialization sees to.
 */
#include "gameflow/hearts/HeartManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/ITimeManager.h"
#include "gameflow/api/ReportCurrency.h"
#include "gameflow/hearts/HeartSettings.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr double kMaxHeartCheckInterval = 5;

IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }

ITimeManager& Stamps() { return Service<ITimeManager>(); }

int Lives() { return static_cast<int>(Profile().HeartCount()); }

void ReportRegained(int lives) { ReportCurrency("Life", lives, "Time", "Timer"); }

// At least a second, so that no count of periods divides by nothing.
int LoadRestoreCycle() {
    const auto settings = Assets::Load<HeartSettings>(Assets::kResources, HeartSettings::kAssetName);
    if (!settings) Log::Error("The settings asset is missing: {}", HeartSettings::kAssetName);
    return std::max(1, (settings ? *settings : HeartSettings{})._heartRestoreCycle);
}

void BroadcastUnlimitedTime(int seconds) {
    // 3725 seconds go out as 1, 2 and 5.
    Events().BroadcastEvent(ETypeEvent::UpdateUnlimitHeartTimer, seconds / kHour, seconds / kMinute % 60,
                            seconds % kMinute);
}

}  // namespace

HeartManager::HeartManager()
    : _restoreCycle(LoadRestoreCycle()), _fileHandler(SecuredFile("MaxHeartData")), _maxHeartData(_fileHandler.Load()) {
    // Construction only loads and registers; the profile and the time manager are first needed in
    // Initialization.
    CServiceLocator::Register<IHeartManager>(this);
}

void HeartManager::Initialization() {
    // Hiding the timers only silences their regular broadcasts; the checks go on and still grant
    // lives.
    const auto showTimers = Bind(this, [this] { _isUpdateUI = true; });
    const auto hideTimers = Bind(this, [this] { _isUpdateUI = false; });
    Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, hideTimers);
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, showTimers);
    Events().ListenToEvent(ETypeEvent::StartTimerInGame, showTimers);
    Events().ListenToEvent(ETypeEvent::StopTimerInGame, hideTimers);
    // Both of these drop every timer in the game, ours included.
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &HeartManager::RestartChecks));
    Events().ListenToEvent(ETypeEvent::OnSkipGamePlayDone, Bind(this, &HeartManager::RestartChecks));

    Stamps().MentionTimeObject(TIME_OBJECT_KEY);
    Stamps().MentionTimeObject(HEART_LIMIT_KEY);
    // The maximum has to be current before CheckHeartState, which decides by it whether a
    // countdown is needed.
    UpdateMaxHeart();
    CheckHeartState();
    Repeat(&HeartManager::UpdateMaxHeart, kMaxHeartCheckInterval);
}

int HeartManager::GetRemainHeartTime() const { return Stamps().UpdateTimeCycle(TIME_OBJECT_KEY); }

void HeartManager::OnHeartConsumed(int) {
    // The profile must have taken the life already: with a maximum of 5, the count is 4 here.
    // Further losses find a period under way, and a new stamp would throw away the time it has
    // gathered.
    if (Lives() != _maxHeartCount - 1) return;
    Stamps().StartTimeCycle(TIME_OBJECT_KEY);
    Repeat(&HeartManager::HeartUpdate);
}

void HeartManager::StartUnlimitedHeart(int hourCount, int minuteCount) {
    StartUnlimitedHeart(hourCount * kHour + minuteCount * kMinute);
}

// A period that has run out unnoticed leaves nothing.
int HeartManager::UnlimitedSecondsLeft() const {
    const int cycle = Profile().UnlimitedHeartCycle();
    // With a cycle of 3600, 600 seconds gone leave 3000, and 5000 gone leave 0 instead of a
    // negative rest.
    return cycle - std::min(cycle, Stamps().UpdateTimeCycle(HEART_LIMIT_KEY));
}

void HeartManager::StartUnlimitedHeart(int seconds) {
    // A period that has run out unnoticed must not eat into the new one.
    const int remaining = UnlimitedSecondsLeft();
    // Read before the cycle is reset below, which would make every period look like a running one.
    const bool isRunning = Profile().UnlimitedHeartCycle() != 0;
    if (!isRunning) _isNormalHeartUpdate = false;
    // The stamp is saved first: a kill between the two saves must not leave a new period timed from an old stamp.
    Stamps().StartTimeCycle(HEART_LIMIT_KEY);
    // With 600 seconds left, a grant of 1800 becomes one period of 2400, counted from the new
    // stamp.
    Profile().ResetUnlimitedHeart(isRunning ? seconds + remaining : seconds);
    if (!isRunning) Repeat(&HeartManager::UnlimitedHurtUpdate);
}

void HeartManager::StopUnlimitedHeart() {
    if (Profile().UnlimitedHeartCycle() < 1) return;
    _isNormalHeartUpdate = true;
    // The repeating check is not removed here; it finds a cycle of 0 on its next run and ends
    // itself.
    Profile().ResetUnlimitedHeart(0);
    BroadcastUnlimitedTime(0);
}

void HeartManager::ChangeMaxHeart(int maxHeart, DateTime endDate, const std::string& source) {
    if (DateTime::UtcNow() > endDate) return;
    // Taken before the maximum changes. A player who was full may have no countdown running, so
    // CheckHeartState has to start one for the new room.
    const bool wasFull = Lives() == _maxHeartCount;
    _maxHeartData = MaxHeartData{maxHeart, endDate, source};
    _fileHandler.QueueSave(*_maxHeartData);
    UpdateMaxHeart();
    if (wasFull) CheckHeartState();
    Repeat(&HeartManager::UpdateMaxHeart, kMaxHeartCheckInterval);
    BroadcastHeartCount();
    Events().BroadcastEvent(ETypeEvent::UpdateHeartTimer, 0, 0);
}

// Lives above the usual maximum are never taken away: once the raise is over, the maximum follows them down.
bool HeartManager::UpdateMaxHeart() {
    if (_maxHeartData) {
        if (_maxHeartData->EndTime > DateTime::UtcNow()) {
            _maxHeartCount = _maxHeartData->MaxHeartCount;
            return false;
        }
        // If the usual maximum were 5, 7 lives at the end of a raise would make the maximum 7,
        // then 6 after a loss. At 5 lives neither test holds any more, and the usual maximum
        // returns for good. Until then the answer is false, to keep the check following.
        if (Lives() == _maxHeartCount || Lives() > kDefaultMaxHeartCount) {
            _maxHeartCount = Lives();
            return false;
        }
    }
    _maxHeartCount = kDefaultMaxHeartCount;
    return true;
}

bool HeartManager::HeartUpdate() {
    // Full lives end the check in normal mode; after a grant of unlimited lives it idles on
    // instead.
    if (Lives() >= _maxHeartCount) return _isNormalHeartUpdate;
    const int elapsed = Stamps().UpdateTimeCycle(TIME_OBJECT_KEY);
    if (elapsed > _restoreCycle) {
        // The new stamp keeps a second copy of this check from granting the same life. One run
        // gives one life at most, so longer gaps are left to StartHeart.
        Stamps().StartTimeCycle(TIME_OBJECT_KEY);
        ReportRegained(1);
        Profile().AddHeart(1);
    } else if (_isUpdateUI) {
        const int remaining = _restoreCycle - elapsed;
        Events().BroadcastEvent(ETypeEvent::UpdateHeartTimer, remaining / kMinute, remaining % kMinute);
    }
    return false;
}

bool HeartManager::UnlimitedHurtUpdate() {
    const int elapsed = Stamps().UpdateTimeCycle(HEART_LIMIT_KEY);
    const int cycle = Profile().UnlimitedHeartCycle();
    if (elapsed < cycle) {
        if (_isUpdateUI) BroadcastUnlimitedTime(cycle - elapsed);
        return false;
    }
    Profile().ResetUnlimitedHeart(0);
    // Sent even while the timers are hidden, so that listeners learn of the end.
    BroadcastUnlimitedTime(0);
    return true;
}

void HeartManager::Repeat(Check check, double interval) {
    Tasks().RepeadTaskByIntervalUntil(interval, this, [this, check] { return (this->*check)(); });
}

// Catches up with the time that has passed while no check was running.
void HeartManager::CheckHeartState() {
    _isUpdateUI = true;
    // A period that ran out while no check was running still has its cycle stored, so it counts as
    // unlimited here until the first run of UnlimitedHurtUpdate clears it.
    _isNormalHeartUpdate = Profile().UnlimitedHeartCycle() == 0;
    if (_isNormalHeartUpdate) {
        // A negative time could otherwise become a negative gain and reach AddHeart.
        const int elapsed = std::max(0, Stamps().UpdateTimeCycle(TIME_OBJECT_KEY));
        StartHeart(elapsed / _restoreCycle, elapsed);
    } else {
        Repeat(&HeartManager::UnlimitedHurtUpdate);
    }
    BroadcastHeartCount();
}

void HeartManager::StartHeart(int gained, int elapsed) {
    if (gained + Lives() < _maxHeartCount) {
        // With a period of 1800 seconds and 4000 gone, two lives are gained and the other 400
        // seconds count towards the next. If the gain fills the lives, no countdown starts.
        Stamps().StartTimeCycle(TIME_OBJECT_KEY, elapsed % _restoreCycle);
        Repeat(&HeartManager::HeartUpdate);
    }
    // Has to precede AddHeart, while Lives() still tells whether there was room for a life.
    if (gained >= 1 && Lives() < _maxHeartCount) ReportRegained(std::min(gained, kDefaultMaxHeartCount));
    Profile().AddHeart(gained);
}

void HeartManager::RestartChecks() {
    // This also turns the timer broadcasts back on, whatever earlier events had set.
    CheckHeartState();
    Repeat(&HeartManager::UpdateMaxHeart);
}

void HeartManager::BroadcastHeartCount() const {
    Events().BroadcastEvent(ETypeEvent::OnHeartCountChange, Lives(), _maxHeartCount);
}

}  // namespace yumbo
