// The button that asks the team for lives, and the countdown that stands in for it until the player may ask again.
#pragma once

#include "engine/ui/Button.h"
#include "framework/tasks/ITaskManager.h"
#include "look/Text.h"

namespace yumbo {

// How long a button that sends a command stays disabled, in seconds.
inline constexpr double BUTTON_ENABLE_TIME = 4;

class AskLivesControl final : public Component {
public:
    void Initialization();

    void ShowAskButton(bool show);
    // `passedTime` is the seconds since the player last asked.
    void StartTimer(double passedTime);
    void PauseTimer();
    // Says so if the player's store of lives is full.
    static bool CanAskForDonate();

private:
    friend void LayOut(AskLivesControl& control);

    Task<> OnAskHealth();
    void RunTimer();
    bool UpdateUnlimitTime();
    void OnRemoveAllTask();

    Ref<ui::Button> _askButton;
    Ref<Node> _timer;
    Ref<look::Text> _textTime;
    TaskId _timerTaskId = kNoTask;
    int _shownSeconds = 0;
};

}  // namespace yumbo
