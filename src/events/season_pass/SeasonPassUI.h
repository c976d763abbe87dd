// The season pass's button on the home page, with the points of the current stage on its gauge.
#pragma once

#include "events/season_pass/SeasonPassGameEventController.h"
#include "events/view/GameEventUI.h"

namespace yumbo {

class SeasonPassUI final : public GameEventUI<SeasonPassGameEventController> {
public:
    SeasonPassUI() : GameEventUI(GameEventType::SeasonPass) {}

    void Initialize() override;
    void ShowEffect(Callback<> doneCallBack) override;
    void ShowPopup(Callback<> doneCallBack) override { OpenScreen(doneCallBack); }
    void OnPointGainedDone() override;
    void OnLastPointGainedDone() override { EndEffect(); }

private:
    void AddListeners() override;
    void UpdateUI() override;
    void OnClickButton() override;

    Task<> BuildScreenInAdvance();
    Task<> OpenScreen(Callback<> doneCallBack);
    void ShowPoints(int points, int requirement);
    void OnSliderMoved();
    void EndEffect();
};

}  // namespace yumbo
