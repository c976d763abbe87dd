/*
 * Runs the common life of a live event: binding its data, deciding whether the player sees it, and
 * ticking its countdown. Initialize must come first, since the other methods read the data and
 * settings it stores. Game events restart the countdown, and _isNotTicking keeps a second one from
 * running beside it. Availability is worked out afresh from the clock and the profile at each
 * question.
 */
#include "events/core/GameEventController.h"

#include <cstdlib>

#include "events/api/IGameEventManager.h"
#include "events/api/IGameEventStaticData.h"
#include "events/api/IGameEventUI.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "framework/utility/TextUtillity.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void GameEventController::Initialize(const GameEventData& data, IGameEventManager& manager) {
    _data = &data;
    _manager = manager;
    _staticData = manager.Settings()->GetEventStaticData(Type());
    AddListeners();
    // Progress of an earlier run is dropped before the countdown starts, so listeners to the first
    // tick find the new run's record.
    if (CheckProgressData()) ResetProgressData();
    TickReaminTime();
}

void GameEventController::AddListeners() {
    using enum ETypeEvent;
    for (const ETypeEvent id : {OnSkipGamePlayDone, OnRefreshProgress, OnMainMenuShowUp}) {
        Events().ListenToEvent(id, Bind(this, &GameEventController::TickReaminTime));
    }
    // A countdown task that is removed never reaches the end of SetupRemainingTime, so the flag
    // has to be raised here; otherwise TickReaminTime would refuse to start again.
    Events().ListenToEvent(OnRemoveAllTask, Bind(this, &GameEventController::ResetTicking));
}

bool GameEventController::CheckProgressData() const {
    const ProgressData* progress = GetProgressData();
    return !progress || progress->Id != _data->Id;
}

bool GameEventController::IsValidVersion() const { return _data->IsVersionValid(_staticData->GetVersion()); }

bool GameEventController::IsLevelReached() const {
    return Service<IPlayerProfile>().GetCurrentLevel() >= _data->LevelRequirement;
}

// The time part spans PreviewTime up to, but not including, ExpireTime, so an ended event still
// counts as available.
bool GameEventController::CheckAvailable() const {
    const DateTime now = DateTime::UtcNow();
    return IsValidVersion() && !Service<IPlayerProfile>().IsBan() && !IsExpiredTime(now) && IsLevelReached() &&
           _data->PreviewTime <= now;
}

void GameEventController::SetUI(IGameEventUI& gameEventUI) { _eventUI = gameEventUI; }

void GameEventController::ShowEventEffect(Callback<> done) {
    AskWidget(CheckAvailable(), &IGameEventUI::ShowEffect, done);
}

void GameEventController::ShowEventPopup(Callback<> done) {
    AskWidget(CheckAvailable(), &IGameEventUI::ShowPopup, done);
}

void GameEventController::ShowEventTutorial(Callback<> done) {
    AskWidget(CheckAvailable(), &IGameEventUI::ShowTutorial, done);
}

// Callers may chain on `done`, so it is called here when no widget takes it over.
void GameEventController::AskWidget(bool wanted, void (IGameEventUI::*show)(Callback<>), Callback<> done) const {
    if (!wanted || !_eventUI) return done();
    (*_eventUI.*show)(std::move(done));
}

TimeSpan GameEventController::WholeSecondsTo(DateTime moment) {
    const int64_t ticks = std::abs((moment - DateTime::UtcNow()).ticks);
    return {ticks - ticks % TimeSpan::kTicksPerSecond};
}

std::string GameEventController::CountdownText() const { return TextUtillity::RemainTime(CalculateRemainTime()); }

std::string GameEventController::DaysToExpire() const { return CalculateRemainTime().ToString(); }

// In effect the countdown runs in the active window alone, and stops there too if the player is
// banned or the version does not fit.
bool GameEventController::TimerDeactive() const {
    const DateTime now = DateTime::UtcNow();
    return IsPreviewTime(now) || IsEndedTime(now) || !CheckAvailable();
}

void GameEventController::TickReaminTime() {
    // The exchange tests and claims the flag in one step: true means that no countdown was
    // running, and this call starts it.
    if (!std::exchange(_isNotTicking, false)) return;
    Tasks().RepeadTaskByIntervalUntil(1, this, [this] { return SetupRemainingTime(); });
}

bool GameEventController::SetupRemainingTime() {
    if (!TimerDeactive()) {
        _onTimerTick(CountdownText());
        return false;
    }
    // Raised before the signal, so that a listener to OnTimerDone can start a new countdown from
    // within its handler.
    _isNotTicking = true;
    _onTimerDone();
    return true;
}

}  // namespace yumbo
