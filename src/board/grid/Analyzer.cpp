/*
 * Searches the board for playable groups and drives shuffles and hints from what it finds.
 * IsDeadLock floods out from the cubes to collect groups of one colour and keeps those large
 * enough in _hintSeries. Once the items have finished moving, a delayed task picks one of these
 * groups, makes it pulse and schedules itself again. The check has to run before VisualShiftDone,
 * which schedules nothing while the list is empty. Events stop, pause or resume the hints and
 * reset the shuffle count.
 */
#include "board/grid/Analyzer.h"

#include <algorithm>
#include <array>

#include "board/api/GroupRules.h"
#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "board/boosts/Boost.h"
#include "board/cubes/Bead.h"
#include "board/level/LevelSettings.h"
#include "engine/core/Random.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IConfigurationManager.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {
namespace {

// Counted since the last ResetShuffleCount: calls 1 to 5 may shuffle, the sixth gives up.
constexpr int kMaxShuffles = 5;

// An item under a prison or a fixed item cannot be played.
template <class T>
T* OnTop(const ICellController& cell) {
    return dynamic_cast<T*>(cell.LastItem());
}

}  // namespace

Analyzer::Analyzer(const CellGrid& grid)
    : _grid(grid),
      _configData(Configuration().GetConfigurationObject<LevelManagerConfigurationData>(
          LevelManagerConfigurationData::kAssetName)) {
    if (!_configData) Log::Error("there is no level manager configuration");

    const Callback<> stopHint = Bind(this, &Analyzer::StopHint);
    Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, Bind(this, &Analyzer::ResetShuffleCount));
    Events().ListenToEvent(ETypeEvent::StartCollectItems, Bind(this, [this] {
                               StopHint();
                               ResetShuffleCount();
                           }));
    Events().ListenToEvent(ETypeEvent::LoseGameByMovementBomb, stopHint);
    Events().ListenToEvent(ETypeEvent::OnPowerUpSelected, Bind(this, [this](EPowerUpType) {
                               PauseHint();
                               ResetShuffleCount();
                           }));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &Analyzer::OnRefresh));
    Events().ListenToEvent(ETypeEvent::OnFinishAllMoveItems, Bind(this, &Analyzer::VisualShiftDone));
    Inputs().ListenToInput(EInputEvent::RetireGamePlayClick, stopHint);
    Inputs().ListenToInput(EInputEvent::QuitGamePlayClick, stopHint);
    Inputs().ListenToInput(EInputEvent::PowerUpCancelClick, Bind(this, [this](EPowerUpType) { ContinueHint(); }));
}

bool Analyzer::IsDeadLock() {
    StopHint();
    // StopHint returns early when no task is pending, so groups of the last check could still be
    // here.
    _hintSeries.clear();
    bool hasBoost = false;
    GridOf<bool> isChecked;
    for (GridIndex at : PLAY_CELLS) {
        if (Boost* boost = OnTop<Boost>(_grid[at])) {
            hasBoost = true;
            CheckBoostNeighbors(at) ? boost->HighlightBoost() : boost->DisableHighlight();
        } else if (const Bead* bead = OnTop<Bead>(_grid[at]); bead && !isChecked[at]) {
            const EColor color = bead->ItemColor();
            CellStack group;
            CheckBeadNeighbors(_grid[at], color, isChecked, group);
            // Groups too small to play are redrawn as well, so that a preview from an earlier,
            // larger group does not linger.
            for (const ICellController* cell : group) cell->BeadInside()->SetToy(color, BoostOfGroup(group.size()));
            if (IsPlayableGroup(group.size())) _hintSeries.push_back(std::move(group));
        }
    }
    return !hasBoost && _hintSeries.empty();
}

void Analyzer::CheckBeadNeighbors(ICellController& cell, EColor color, GridOf<bool>& isChecked,
                                  CellStack& group) const {
    const Bead* bead = OnTop<Bead>(cell);
    // The order matters: a neighbour of another colour must stay unmarked, or IsDeadLock would
    // skip it as a starting point and miss its group.
    if (!bead || bead->ItemColor() != color || std::exchange(isChecked[cell.Index()], true)) return;
    group.push_back(&cell);
    for (GridIndex step : SIDE_STEPS) CheckBeadNeighbors(_grid[cell.Index() + step], color, isChecked, group);
}

bool Analyzer::CheckBoostNeighbors(GridIndex at) const {
    return std::ranges::any_of(SIDE_STEPS, [&](GridIndex step) { return OnTop<Boost>(_grid[at + step]); });
}

void Analyzer::RefreashBeadSprite() {
    for (GridIndex at : PLAY_CELLS) {
        if (Bead* bead = _grid[at].BeadInside()) bead->SetToy(bead->ItemColor(), EStateBead::Normal);
    }
}

void Analyzer::ResetShuffleCount() {
    _shuffleCount = 0;
    _hasGivenUp = false;
}

void Analyzer::DoShuffle() {
    Log::Info("Shuffle count : {}", _shuffleCount);
    CellStack cubes;
    for (GridIndex at : PLAY_CELLS) {
        if (OnTop<Bead>(_grid[at])) cubes.push_back(&_grid[at]);
    }
    // The result of a shuffle is not tested here for a playable group, so the limit is what ends a
    // run of unlucky ones.
    if (_shuffleCount >= kMaxShuffles || !IsShufflePossible(cubes)) return GiveUp();

    const int count = static_cast<int>(cubes.size());
    for (int i = 0; i < count - 1; ++i) {
        ICellController& here = *cubes[i];
        // Drawing from i onwards, i itself included, settles place i for good, so each step has
        // one place fewer to fill. Cubes that are not the top item were not collected and stay
        // where they are.
        ICellController& there = *cubes[Random::Range(i, count)];
        Item* leaving = here.InsideItem();
        here.AttachInsideItem(there.InsideItem(), false);
        there.AttachInsideItem(leaving, false);
    }
    // Only after the last swap, since a cube may change cells several times but should travel
    // once, to its final one.
    for (ICellController* cell : cubes) cell->InsideItem()->StartShuffelMove(*cell);
    ++_shuffleCount;
}

// It takes a smallest group's worth of cubes of one colour, and as many places side by side to put them in.
bool Analyzer::IsShufflePossible(const CellStack& cubes) const {
    std::array<int, COLOR_COUNT + 1> perColor{};
    for (const ICellController* cell : cubes) ++perColor[static_cast<size_t>(cell->BeadInside()->ItemColor())];
    if (std::ranges::max(perColor) < kSmallestGroup) return false;
    // Shared by the searches: the first start in a region counts all of it, so later starts there
    // can return 0 without losing anything.
    GridOf<bool> isReached;
    return std::ranges::any_of(cubes, [&](const ICellController* cell) {
        return PlacesSideBySide(cell->Index(), isReached) >= kSmallestGroup;
    });
}

int Analyzer::PlacesSideBySide(GridIndex at, GridOf<bool>& isReached) const {
    if (!_grid[at].HaveBeadInside() || std::exchange(isReached[at], true)) return 0;
    int places = 1;
    // Each place adds 1 for itself: a row of three entered at its middle gives 1 + 1 + 1 = 3.
    for (GridIndex step : SIDE_STEPS) places += PlacesSideBySide(at + step, isReached);
    return places;
}

void Analyzer::GiveUp() {
    // Reports the loss once until ResetShuffleCount, however often DoShuffle ends up here.
    if (std::exchange(_hasGivenUp, true)) return;
    Inputs().BroadcastInput(EInputEvent::RetireGamePlayClick);
    if (const auto liveEvents = CServiceLocator::Resolve<IGameEventManager>()) liveEvents->SaveProgress(false);
    const auto profile = CServiceLocator::Resolve<IPlayerProfile>();
    if (!profile) return;
    Events().BroadcastEvent(ETypeEvent::OnLoseGamePlay, profile->GetCurrentLevel(), false);
    if (!profile->SpendsLives()) return;
    // The types are spelled out so that the literals are sent as std::string and not as const
    // char*.
    Events().BroadcastEvent<std::string, int, std::string, std::string>(ETypeEvent::OnCurrencyChange, "Life", -1,
                                                                        "GamePlay", "DeadLock");
}

void Analyzer::VisualShiftDone() {
    StopHintBeats();
    if (!_hintSeries.empty() && !Level().IsGameplayEnd()) ScheduleHint();
}

void Analyzer::ScheduleHint() {
    // Replaces a pending task, so the wait starts over and two never run side by side.
    Tasks().RemoveTask(_startHintTaskId);
    _startHintTaskId = Tasks().StartDelayTask(Bind(this, &Analyzer::StartHint), _configData->_hintWaitingTime);
}

void Analyzer::StartHint() {
    _startHintTaskId = kNoTask;
    StopHintBeats();
    if (Level().IsGameplayEnd() || _hintSeries.empty()) return;
    // Scheduled before the pause is looked at: a paused hint keeps its timer, and ContinueHint
    // only has to clear the flag.
    ScheduleHint();
    if (_isPauseHint) return;

    for (const ICellController* cell : PickHintGroup()) {
        Bead* bead = cell->BeadInside();
        if (!bead) {
            StopHintBeats();
            return Log::Warning("There is no bead inside hints index ,level:{}", Level().LevelId());
        }
        bead->ShowHintBeat();
        _hintedBeads.emplace_back(bead);
    }
}

// Larger groups are hinted more often.
const CellStack& Analyzer::PickHintGroup() const {
    std::vector<const CellStack*> lots;
    // Groups of 2 and 5 cubes get 3 and 6 lots, so the larger is picked 6 times in 9. The list
    // must not be empty, which StartHint has checked, and the result refers into _hintSeries.
    for (const CellStack& group : _hintSeries) lots.insert(lots.end(), group.size() + 1, &group);
    return *lots[Random::Index(lots.size())];
}

void Analyzer::StopHintBeats() {
    for (const Ref<Bead>& bead : std::exchange(_hintedBeads, {})) bead->StopHintBeat();
}

void Analyzer::StopHint() {
    // Cubes pulse only while a task is pending, because StartHint schedules the next one first.
    // Without a task there is nothing to still.
    if (_startHintTaskId == kNoTask) return;
    Tasks().RemoveTask(std::exchange(_startHintTaskId, kNoTask));
    _isPauseHint = false;
    StopHintBeats();
    _hintSeries.clear();
}

void Analyzer::PauseHint() {
    // The task and the groups stay, so hints can return without a new check.
    _isPauseHint = true;
    StopHintBeats();
}

void Analyzer::OnRefresh() {
    StopHint();
    _isPauseHint = false;
    _hintSeries.clear();
    ResetShuffleCount();
}

}  // namespace yumbo
