// A weekday event's button on the home page. It goes once the rewards are claimed.
#pragma once

#include "events/view/PointsWidget.h"

namespace yumbo {

class IDailyGameEventController;
struct WeekdayLook;

class DailyUI final : public PointsWidget {
public:
    explicit DailyUI(GameEventType type) : PointsWidget(type, "pointGainR", "lastPointGain") {}

    void LayOut(const WeekdayLook& look);
    void Initialize() override;
    void ShowPopup(Callback<> doneCallBack) override { ShowScreen(true, std::move(doneCallBack)); }

private:
    IDailyGameEventController& Daily() const;
    Points GetPoints() const override;
    void ShowCount() override;
    void AddListeners() override;
    void OnClickButton() override { ShowScreen(false, {}); }
    void SetupScreen();
    Task<> ShowScreen(bool closePreviouseScreen, Callback<> doneCallBack);
};

}  // namespace yumbo
