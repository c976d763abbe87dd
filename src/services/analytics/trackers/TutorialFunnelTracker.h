// Follows a new player through one of the first two levels, and reports each step that differs from the one before.
// Steps go by their reported names; the number at the end of a name is its depth in the funnel.
#pragma once

#include "services/analytics/trackers/Tracker.h"

namespace yumbo {

class TutorialFunnelTracker : public Tracker {
protected:
    // What sets one level's funnel apart from the other's.
    struct Funnel {
        std::string_view tutorialName;
        std::string_view thirdStageShown;
        std::string_view thirdStageDone;
        bool thirdStageForcesTap;  // a forced tap is not the player's first interaction
    };

    explicit TutorialFunnelTracker(Funnel funnel) : _funnel(funnel) {}

private:
    void Listen() override;
    void OnStageStarted(const std::string& tutorial, const std::string& stage);
    void OnStageFinished(const std::string& tutorial, const std::string& stage);
    void OnExecuteItem(int size);
    void OnButton(const std::string& button);
    void Begin(std::string_view step);
    void Complete(std::string_view step);

    Funnel _funnel;
    std::string_view _step;  // always a literal
    bool _isGameplayIntracted = false;
};

class Level1TutorialTracker final : public TutorialFunnelTracker {
public:
    Level1TutorialTracker() : TutorialFunnelTracker({"Level1Tutorial", "ShowQuest_3", "ShowQuestDone_4", false}) {}
};

class Level2TutorialTracker final : public TutorialFunnelTracker {
public:
    Level2TutorialTracker() : TutorialFunnelTracker({"Level2Tutorial", "ShowRocket_3", "ShowRocketDone_4", true}) {}
};

}  // namespace yumbo
