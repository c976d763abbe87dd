/*
 * Start sets the general trackers going and hooks the loading of gameplay; each such load then
 * reads the player's current level and picks which tutorial funnel listens. The new-user report
 * hangs off the same hook and is limited by a stored preference.
 */
#include "services/analytics/trackers/TrackerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

namespace {

// The spelling is part of the stored data. Under another key the flag would read 0, and
// installations already counted would report again.
constexpr const char* kNewUserKey = "NewUserTraking";

void ReportNewUserOnce() {
    if (Preferences::GetInt(kNewUserKey, 0) > 0) return;
    // Written before the report goes out, so a report that fails is not repeated at the next load.
    Preferences::SetInt(kNewUserKey, 1);
    Log::Info("---------- NewUser Tracker");
    Service<IFAnalytics>().SendNewUser();
}

}  // namespace

void TrackerManager::Start() {
    // Ahead of the level tracker, so that a new user is reported before their first level.
    Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, Bind(this, &TrackerManager::OnStartLoadingGamePlay));
    _allLevelTracker.StartTracking();
    _iapTracker.StartTracking();
    _adsTracker.StartTracking();
    _socialTracker.StartTracking();
    _currencyTracker.StartTracking();
    _playerTracker.StartTracking();
}

void TrackerManager::OnStartLoadingGamePlay() {
    const int level = Service<IPlayerProfile>().GetCurrentLevel();
    if (level == 1) {
        ReportNewUserOnce();
        _level1TutorialTracker.StartTracking();
    } else if (level == 2) {
        // The first funnel has listened until now, so the end of level 1 could still be reported
        // as a step.
        _level2TutorialTracker.StartTracking();
        _level1TutorialTracker.StopTracking();
    } else {
        _level2TutorialTracker.StopTracking();
    }
}

}  // namespace yumbo
