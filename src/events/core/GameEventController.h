// What every live event does alike: it knows its windows and whether the player may see it, runs a countdown, and
// starts afresh when a new run arrives. Events derive from StoredEventController, which adds the progress file.
#pragma once

#include <optional>

#include "events/api/IGameEventController.h"

namespace yumbo {

class GameEventController : public Object, public virtual IGameEventController {
public:
    // Called once by the manager, which keeps `data` alive. Overrides call the base first.
    virtual void Initialize(const GameEventData& data, IGameEventManager& manager);

    // Null only before Initialize, if nothing was stored.
    virtual const ProgressData* GetProgressData() const = 0;
    // Takes and saves a record that the server has merged.
    virtual void SetProgressData(const ProgressData& gameEventSaveData) = 0;
    // With a value a level has ended; without one the file is only to be written.
    virtual void SaveProgressData(std::optional<bool> isLevelWin) = 0;

    Signal<std::string>& OnTimerTick() override { return _onTimerTick; }
    Signal<>& OnTimerDone() override { return _onTimerDone; }

    IGameEventManager& Manager() const override { return *_manager; }
    const GameEventData& Data() const override { return *_data; }
    const IGameEventStaticData& StaticData() const override { return *_staticData; }
    bool IsValidVersion() const;
    bool IsAvailable() const override { return CheckAvailable(); }
    bool EventComplete() const override { return false; }
    virtual bool TimerDeactive() const;

    // Null until the home page has bound one.
    IGameEventUI* EventUI() const { return _eventUI.Get(); }
    void SetUI(IGameEventUI& gameEventUI) override;
    void ShowEventEffect(Callback<> done) override;
    void ShowEventPopup(Callback<> done) override;
    void ShowEventTutorial(Callback<> done) override;

    bool IsPreviewTime(DateTime now) const override { return _data->PreviewTime <= now && now < _data->StartTime; }
    bool IsActiveTime(DateTime now) const override { return _data->StartTime <= now && now < _data->EndTime; }
    bool IsEndedTime(DateTime now) const override { return _data->EndTime <= now && now < _data->ExpireTime; }
    bool IsExpiredTime(DateTime now) const override { return now >= _data->ExpireTime; }
    TimeSpan GetTimeUntilStart(DateTime now) const override { return _data->StartTime - now; }
    TimeSpan GetTimeUntilActive(DateTime now) const override { return _data->EndTime - now; }
    TimeSpan GetTimeUntilExpire(DateTime now) const override { return _data->ExpireTime - now; }
    TimeSpan CalculateRemainTime() const override { return WholeSecondsTo(_data->ExpireTime); }

    // The remaining time as the countdown shows it, and as analytics get it ("1.02:03:04").
    std::string CountdownText() const;
    std::string DaysToExpire() const;
    // Starts the countdown unless it is running.
    void TickReaminTime();

protected:
    // Between now and that moment, whichever comes first.
    static TimeSpan WholeSecondsTo(DateTime moment);

    virtual bool CheckAvailable() const;
    virtual void AddListeners();
    // True if the progress is missing or belongs to another run.
    virtual bool CheckProgressData() const;

    bool IsLevelReached() const;
    // Asks the widget to show something if `wanted` and there is a widget; calls back at once otherwise.
    void AskWidget(bool wanted, void (IGameEventUI::*show)(Callback<>), Callback<> done) const;

private:
    // One second's work. True ends the countdown.
    bool SetupRemainingTime();
    void ResetTicking() { _isNotTicking = true; }

    Signal<std::string> _onTimerTick;
    Signal<> _onTimerDone;
    Ref<IGameEventUI> _eventUI;
    Ref<IGameEventManager> _manager;
    const GameEventData* _data = nullptr;
    const IGameEventStaticData* _staticData = nullptr;
    bool _isNotTicking = true;
};

}  // namespace yumbo
