// A component of the first scene that owns the trackers. It runs six of them for good, switches the two tutorial
// funnels by the player's level, and reports a new user once for each installation.
#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/trackers/PlayTrackers.h"
#include "services/analytics/trackers/TutorialFunnelTracker.h"

namespace yumbo {

class TrackerManager final : public Component {
protected:
    void Start() override;

private:
    void OnStartLoadingGamePlay();

    Level1TutorialTracker _level1TutorialTracker;
    Level2TutorialTracker _level2TutorialTracker;
    LevelTracker _allLevelTracker;
    IAPTracker _iapTracker;
    AdsFlowTracker _adsTracker;
    SocialTracker _socialTracker;
    CurrencyTracker _currencyTracker;
    PlayerTracker _playerTracker;
};

}  // namespace yumbo
