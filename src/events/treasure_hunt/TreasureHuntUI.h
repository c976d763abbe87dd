// The treasure hunt's button on the home page: the compasses of the current stage, and the way to the hunt's screen.
#pragma once

#include "events/view/PointsWidget.h"

namespace yumbo {

class TreasureHuntGameEventController;

class TreasureHuntUI final : public PointsWidget {
public:
    TreasureHuntUI() : PointsWidget(GameEventType::TreasureHunt, "pointgain", "lastpoint") {}

    void Initialize() override;
    void ShowPopup(Callback<> doneCallBack) override { ShowScreen(true, std::move(doneCallBack)); }

private:
    friend void LayOut(TreasureHuntUI& widget);

    TreasureHuntGameEventController& Hunt() const;
    Points GetPoints() const override;
    void ShowCount() override;
    void AddListeners() override;
    void UpdateUI() override;
    void OnClickButton() override;
    Task<> ShowScreen(bool closePreviouseScreen, Callback<> doneCallBack);
};

}  // namespace yumbo
