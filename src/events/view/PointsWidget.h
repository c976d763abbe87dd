// The home-page button of an event that gathers points towards a target. After a win the points drop into its gauge.
#pragma once

#include "events/view/GameEventUI.h"

namespace yumbo {

class PointsWidget : public GameEventWidget {
public:
    void ShowEffect(Callback<> doneCallBack) override;
    void OnPointGainedDone() override;
    void OnLastPointGainedDone() override { FinishEffect(); }

protected:
    struct Points {
        int current = 0;
        int target = 0;
        int lastGained = 0;
        bool isFull = false;
    };

    PointsWidget(GameEventType type, const char* gainTrigger, const char* lastPointTrigger)
        : GameEventWidget(type), _gainTrigger(gainTrigger), _lastPointTrigger(lastPointTrigger) {}

    virtual Points GetPoints() const = 0;
    // The words on the gauge, and its "!".
    virtual void ShowCount() = 0;

    void UpdateUI() override;
    void OnEnable() override;
    void EnableButton();
    // Whether a screen may open unasked.
    bool IsRunningAtHome() const;
    // Has the screen built now, so that it remembers the present points and can later run up to new ones.
    static Task<> PrepareUnseen(std::string screenName);

    const char* _gainTrigger;
    const char* _lastPointTrigger;

private:
    void SliderMove();
    void OnSliderMoveDone();

    bool _isDrawn = false;
};

}  // namespace yumbo
