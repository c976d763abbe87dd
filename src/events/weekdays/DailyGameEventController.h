// What the seven weekday events share. One feat earns points, which gather in memory during a level and are kept only
// if it is won. Enough of them earn the rewards, and the claim ends the event.
#pragma once

#include "engine/core/Saturating.h"
#include "events/api/AchievementType.h"
#include "events/api/IGameEventUI.h"
#include "events/core/StoredEventController.h"
#include "events/weekdays/IDailyGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {

// Points go straight into the progress being edited, and the end of the level decides their fate:
// SaveProgress keeps them, or DropPoints reloads the progress without them. TProgress is the day's
// own record class.
template <class TProgress>
class DailyGameEventController : public StoredEventController<DailyData, TProgress>, public IDailyGameEventController {
    using Base = StoredEventController<DailyData, TProgress>;

public:
    const DailyData& GetDailyData() const final { return Base::Definition(); }
    const DailyProgressData& GetDailyProgressData() const final { return Base::Progress(); }
    int LastPointGained() const final { return _lastPointsGained; }
    // CheckAvailable excludes a complete event, so the claim by itself makes the event
    // unavailable.
    bool EventComplete() const final { return IsRequirePointsGained() && Base::Progress().ClaimedRewards; }
    TimeSpan CalculateRemainTime() const final { return Base::WholeSecondsTo(Data().EndTime); }

    void ClaimRewards() final {
        // A repeated claim returns here, so the rewards are granted once.
        if (!IsRequirePointsGained() || Base::Progress().ClaimedRewards) return;
        TProgress claimed = Base::Progress();
        claimed.Progress = SaturatingAdd(claimed.Progress, 1);
        // Points beyond the requirement are cut off: 12 points of 10 are recorded as 10. Progress,
        // by contrast, goes up by one more.
        claimed.CurrentPoint = GetDailyData().RequirementPoint;
        claimed.ClaimedRewards = true;
        Base::Claim(std::move(claimed), GetDailyData().Rewards, "Event_Daily", Data().Name + "_Rewards");
        Events().BroadcastEvent(ETypeEvent::OnDailyEventUpdate);
    }

    void ResetProgressData() final {
        Base::ResetProgressData();
        _lastPointsGained = 0;
        Events().BroadcastEvent(ETypeEvent::OnDailyEventUpdate);
    }

    void SaveProgressData(std::optional<bool> isLevelWin) final {
        // No value, a level neither won nor lost, counts as not won. IsObtainable reads the flag
        // later, when the effect is asked for.
        _isWinning = isLevelWin.value_or(false);
        RecordLevel(_isWinning);
    }

    void ShowEventEffect(Callback<> doneCallBack) final {
        Base::AskWidget(IsObtainable(), &IGameEventUI::ShowEffect, std::move(doneCallBack));
    }
    void ShowEventPopup(Callback<> doneCallBack) final {
        // CheckAvailable already rules out claimed rewards, so the popup is asked for just while a
        // claim is waiting.
        Base::AskWidget(CheckAvailable() && IsRequirePointsGained(), &IGameEventUI::ShowPopup, std::move(doneCallBack));
    }

protected:
    using Base::Base;

    bool CheckAvailable() const final { return Base::CheckAvailable() && !EventComplete(); }
    bool IsActiveNow() const { return IsActiveTime(DateTime::UtcNow()); }
    // Whether a level that ends now counts.
    bool IsCounting() const { return CheckAvailable() && IsActiveNow(); }
    // DropPoints zeroes the level's points after a loss, so the effect needs a won level that
    // earned something.
    bool IsObtainable() const { return IsCounting() && _isWinning && _lastPointsGained != 0; }

    void AddListeners() override {
        Base::AddListeners();
        Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay,
                               Bind(this, &DailyGameEventController::OnStartGameplay));
    }
    virtual void OnStartGameplay() { _lastPointsGained = 0; }
    // A win outside the event's time, or after the claim, drops the points just as a loss does.
    virtual void RecordLevel(bool isWin) { isWin&& IsCounting() ? this -> SaveProgress() : DropPoints(); }

    // Raises three counts together. With 2 points gained in this level and 7 in all, one more
    // makes 3 and 8. Each sum saturates, so a huge count cannot wrap round to a negative one.
    void AddPoints(int count) {
        _lastPointsGained = SaturatingAdd(_lastPointsGained, count);
        Base::EditProgress().Progress = SaturatingAdd(Base::Progress().Progress, count);
        Base::EditProgress().CurrentPoint = SaturatingAdd(Base::Progress().CurrentPoint, count);
    }
    // Both steps belong together: the level's tally and the progress would disagree if just one
    // were undone.
    void DropPoints() {
        _lastPointsGained = 0;
        Base::ReloadProgress();
    }
    // Tells the level's tally of one more point at stake.
    static void Announce(AchievementType type) { Events().BroadcastEvent(ETypeEvent::OnAchievementGained, type, 1); }

private:
    int _lastPointsGained = 0;
    bool _isWinning = false;
};

}  // namespace yumbo
