// What each kind of stage shows, and what ends it. A stage that the player could not get past ends the tutorial.
#include "board/api/EItemType.h"
#include "board/api/GroupRules.h"
#include "board/api/IGridManager.h"
#include "board/api/IInputManager.h"
#include "board/data/CellData.h"
#include "engine/core/Log.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "gameflow/tutorial/ITutorialUI.h"
#include "gameflow/tutorial/TutorialSpot.h"
#include "market/api/IChestManager.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/IPowerUpManager.h"

namespace yumbo {
namespace {

// How long FinishOnceBoardRests waits, in seconds, before it looks again at a board that is still
// moving.
constexpr double kRestPollSeconds = 0.1;

// A stage's two numbers have no fixed meaning. _data2 is read as an item here and as a power-up by
// PowerUpOf, so each helper suits only the kinds of stage that store that value.
ItemData ItemOf(const StageData& stage) { return ItemData(stage._data2); }
// The message's place travels in the metadata of the very item that the stage looks for, so one
// number settles both.
EMessagePlace PlaceOf(const StageData& stage) { return static_cast<EMessagePlace>(ItemOf(stage).ItemMetaData()); }
ETutorialChest ChestOf(const StageData& stage) { return static_cast<ETutorialChest>(stage._data1); }
EPowerUpType PowerUpOf(const StageData& stage) { return static_cast<EPowerUpType>(stage._data2); }

// Whether a tap on this cell alone is sure to blast something.
bool IsSetOffByTap(const ICellController& cell) {
    // While a power-up is active, what the cell holds does not matter. Otherwise it needs a boost
    // inside and must not be a block.
    return Service<IPowerUpManager>().IsPowerUpActive() || (cell.HaveBoostInside() && !cell.IsBlock());
}

// Appends to what the stack already holds; when the board has no such item, the stack stays as it
// was.
void AddCellsOf(ItemData key, CellStack& cells) {
    std::ranges::copy(Service<IGridManager>().SearchForItem(key), std::back_inserter(cells));
}

}  // namespace

// Whatever a stage sets up through OnLeaving or ListenDuring is filed under `index`, and
// RemoveStegeListener takes it back by that number. A stage that cannot be shown calls OnStageDone
// or EndTutorial from inside this call, so the caller must not assume that the stage is still
// current afterwards.
void TutorialSpot::ApplyStage(int index) {
    // A copy, because finishing the last stage replaces them all.
    const StageData stage = _data._stages[index];
    const Callback<> finish = Bind(this, &TutorialSpot::OnStageDone);
    switch (stage.StageAction()) {
        using enum ETutorialStageAction;
        case None: return;
        case LoadLevel:
            Service<IVantoGameManager>().StartLoadingLevel(static_cast<int>(stage._data1));
            // The stage ends as soon as loading has been asked for; it listens for no event of the
            // new level.
            return OnStageDone();
        case ShowSameItems: return this->ShowSameItems(index, stage);
        case ShowSpecificItems: return this->ShowSpecificItems(index, stage);
        case ShowGoal: return this->ShowGoal(index, stage);
        case ShowPowerUp: return this->ShowPowerUp(index, stage);
        case LockAndWait: return this->LockAndWait(index, stage);
        case ShowStarCollection: return this->ShowStarCollection(index, stage);
        case ShowChest: return this->ShowChest(stage);
        case ShowOpenChest: return this->ShowOpenChest(index, stage);
        case ShowBoosts:
            Overlay().SetInputLockState(true);
            // The lock is released by the undo and not by the button, so a reset or a level that
            // ends releases it too.
            OnLeaving(index, [] { Overlay().SetInputLockState(false); });
            return Overlay().ShowBoostInPlayScreen(stage._textKey, finish);
        case ShowDaily: return this->ShowDaily(index, stage);
        case RefillCodeRegister: Overlay().ShowEnterCodeInviteScreen(finish); return;
    }
}

// The size is tested first, so back() is never called on an empty stack. One boost gives true;
// three boosts give false, and the player gets the button.
bool TutorialSpot::AsksForTap(const CellStack& cells) { return cells.size() == 1 && IsSetOffByTap(*cells.back()); }

// Zero lets the player go on with the button; with any other number the stage waits until a
// power-up is selected.
bool TutorialSpot::MaySkipPowerUp(const StageData& stage) { return stage._data1 == 0; }

// An item that is not on the board yet is one that an earlier stage makes, one at a time.
std::vector<GuideStep> TutorialSpot::GuideSteps() const {
    std::vector<GuideStep> steps;
    for (const StageData& stage : _data._stages) {
        if (stage._textKey.empty()) continue;
        GuideStep step{.textKey = stage._textKey, .indicator = stage.IndicatorType()};
        // The number that the indicator refers to: chests are kept in _data1, whereas power-ups
        // are kept in _data2, the same split as in ChestOf and PowerUpOf.
        step.target = step.indicator == EIndicatorState::MarkChest ? stage._data1 : stage._data2;
        switch (stage.StageAction()) {
            using enum ETutorialStageAction;
            // These kinds show their message with an empty callback, so withButton keeps its
            // default.
            case ShowSameItems:
            case ShowOpenChest:
            case ShowDaily: break;
            case ShowSpecificItems: {
                const CellStack cells = Service<IGridManager>().SearchForItem(ItemOf(stage));
                // Must agree with the choice in ShowSpecificItems. Two matching cells give a
                // button, and a single cell that a tap sets off gives none.
                step.withButton = !cells.empty() && !AsksForTap(cells);
                break;
            }
            case ShowPowerUp: step.withButton = MaySkipPowerUp(stage); break;
            case ShowGoal:
            case ShowChest:
            case ShowBoosts: step.withButton = true; break;
            // This continues the loop over the stages, so a kind that shows no message of its own
            // adds no step even if it has a text.
            default: continue;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// NextStage calls this after ApplyStage, so the stage's message and raised things are already set
// up when the arrow is asked for.
void TutorialSpot::ApplyIndicator(const StageData& stage) {
    switch (stage.IndicatorType()) {
        case EIndicatorState::NoMark: return;
        case EIndicatorState::MarkGoalPanel: return Overlay().MarkGoalPanel();
        case EIndicatorState::MarkPopup: return Overlay().MarkPopup();
        case EIndicatorState::MarkPowerUp: return Overlay().MarkPowerUp(PowerUpOf(stage));
        case EIndicatorState::MarkChest: return Overlay().MarkChest(ChestOf(stage));
    }
}

void TutorialSpot::ShowSameItems(int index, const StageData& stage) {
    GridIndex at = IndexData(stage._data1).ToGridIndex();
    // Starts at the stored cell and moves one step along a diagonal until a group turns up or the
    // play area ends. From {3, 5} it tries {4, 4}, then {5, 3}. A start outside the area searches
    // nothing, and the tutorial ends below.
    for (; _searchResult.empty() && at.IsInPlayArea(); at = at + GridIndex{1, -1}) {
        _searchResult = Service<IGridManager>().GetCellSameItem(at, ItemOf(stage));
    }
    // Too few cubes for a move only shake, unless a tap sets them off.
    if (_searchResult.empty() || (!IsPlayableGroup(_searchResult.size()) && !IsSetOffByTap(*_searchResult.back()))) {
        // Logged before EndTutorial, which moves _stageIndex to the last stage and may bring in
        // the next tutorial's data.
        Log::Warning("Tutorial {} finds no group to show in {}", _data.name, StageText());
        return EndTutorial();
    }
    ShowHand(_searchResult.back()->Position());
    // The empty callback leaves out the continue button: only a blast finishes this stage.
    Overlay().ShowItemPopup(stage._textKey, PlaceOf(stage), {});
    OnLeaving(index, [] { Overlay().HidePopUp(); });
    ListenDuring(index, ETypeEvent::StartCollectItems, Bind(this, &TutorialSpot::OnStageDone));
    // Lowering the cells is not filed as an undo, because ClearAfterStage does it once for all the
    // stages on show together.
    BoldCells();

    // A chain of blasts that the rest check did not see coming may still take the group away, and the hand would point
    // at cells that nothing can clear.
    const auto isGone = [this, origin = _searchResult.back()->Index(), item = ItemOf(stage)] {
        if (!Service<IGridManager>().GetCellSameItem(origin, item).empty()) return false;
        Log::Warning("Tutorial {} lost its group in {}", _data.name, StageText());
        // This also runs the undo below, which removes the watch while its own check is still
        // running. Nothing after it may depend on the stage.
        EndTutorial();
        return true;
    };
    const TaskId watch = Tasks().RepeadTaskUntil(this, isGone);
    OnLeaving(index, [watch] { Tasks().RemoveTask(watch); });
}

// Unlike ShowSameItems, this goes on when the board holds no such item: nothing is raised, no hand
// shows, and the button finishes the stage.
void TutorialSpot::ShowSpecificItems(int index, const StageData& stage) {
    const Callback<> finish = Bind(this, &TutorialSpot::OnStageDone);
    AddCellsOf(ItemOf(stage), _searchResult);
    const bool asksForTap = AsksForTap(_searchResult);
    if (_searchResult.size() == 1) ShowHand(_searchResult.back()->Position());
    Overlay().ShowItemPopup(stage._textKey, PlaceOf(stage), asksForTap ? Callback<>() : finish);
    OnLeaving(index, [] { Overlay().HidePopUp(); });
    // A blast finishes the stage even when there is a button. Whichever comes first, leaving the
    // stage removes this listener and the message.
    ListenDuring(index, ETypeEvent::StartCollectItems, finish);
    BoldCells();
}

void TutorialSpot::ShowGoal(int index, const StageData& stage) {
    // Raising cells is optional here: an item of type None leaves only the goal panel highlighted.
    if (ItemOf(stage).ItemType() != EItemType::None) {
        AddCellsOf(ItemOf(stage), _searchResult);
        BoldCells();
    }
    Overlay().HighlightGoalPanel();
    Overlay().ShowGoalPanelPopup(stage._textKey, Bind(this, &TutorialSpot::OnStageDone));
    OnLeaving(index, [] {
        Overlay().ResetGoalPanel();
        Overlay().HidePopUp();
    });
}

void TutorialSpot::ShowPowerUp(int index, const StageData& stage) {
    const EPowerUpType type = PowerUpOf(stage);
    // Checked before anything is set up. With a count of 0 the player could never select the
    // power-up, so the remaining stages are passed over.
    if (Service<IPlayerProfile>().GetPowerUpCount(type) < 1) return EndTutorial();

    const bool maySkip = MaySkipPowerUp(stage);
    ListenDuring<EPowerUpType>(index, ETypeEvent::OnPowerUpSelected, Bind(this, &TutorialSpot::OnPowerUpSelect));
    Overlay().ShowPowerUpPopup(type, stage._textKey, maySkip ? Bind(this, &TutorialSpot::OnSkipPowerUp) : Callback<>());
    Overlay().HighlightPowerUp(type);
}

void TutorialSpot::OnPowerUpSelect(EPowerUpType type) {
    // The panel is dealt with before OnStageDone, since that call may already put the next stage
    // on show.
    Overlay().ReactivePowerUpPanel(type);
    OnStageDone();
}

// Cancelling puts the raised slot back, whichever kind is named.
void TutorialSpot::OnSkipPowerUp() {
    Inputs().BroadcastInput(EInputEvent::PowerUpCancelClick, EPowerUpType::Oven);
    Overlay().ResetPowerUpPanel();
    OnStageDone();
}

void TutorialSpot::LockAndWait(int index, const StageData& stage) {
    Overlay().SetInputLockState(true);
    // _data1 is in milliseconds: 1500 gives 1.5 seconds. Dividing by 1000.0 rather than 1000 keeps
    // the fraction.
    _waitTask = Tasks().StartDelayTask(Bind(this, &TutorialSpot::FinishOnceBoardRests), stage._data1 / 1000.0);
    // Reads _waitTask when it runs instead of copying the id, because every further look at the
    // board replaces the task.
    OnLeaving(index, [this] {
        Tasks().RemoveTask(_waitTask);
        Overlay().SetInputLockState(false);
    });
}

// The next stage must not point at something that a chain of blasts is about to take away. Between the blasts the
// board may hold nothing in flight for a moment, as when a cube has turned cubes into boosts and is about to fire them.
void TutorialSpot::FinishOnceBoardRests() {
    const bool isInLevel = Service<IVantoGameManager>().GameState() == EGameState::GamePlay;
    // Outside a level the grid is not asked at all, and the stage finishes at once.
    if (!isInLevel || Service<IGridManager>().IsAtRest()) return OnStageDone();
    _waitTask = Tasks().StartDelayTask(Bind(this, &TutorialSpot::FinishOnceBoardRests), kRestPollSeconds);
}

// Leaving this stage does not lower the chest and the stars; the button of a ShowChest stage does
// that, or a reset.
void TutorialSpot::ShowStarCollection(int index, const StageData& stage) {
    Overlay().BoldChest(ChestOf(stage));
    Overlay().BoldStars();
    ListenDuring(index, ETypeEvent::OnAllStarCollectingDone, Bind(this, &TutorialSpot::OnStageDone));
}

void TutorialSpot::ShowChest(const StageData& stage) {
    // The chest is copied into the callback, because `stage` is a local of ApplyStage and is gone
    // by the time the button is pressed.
    Overlay().ShowChestPopup(ChestOf(stage), stage._textKey, Bind(this, [this, chest = ChestOf(stage)] {
                                 Overlay().UnboldChest(chest);
                                 Overlay().UnboldStar();
                                 OnStageDone();
                                 RunTutorialDone();
                             }));
}

void TutorialSpot::ShowOpenChest(int index, const StageData& stage) {
    const Callback<> finish = Bind(this, [this, chest = ChestOf(stage)] {
        Overlay().UnboldChest(chest);
        // Cleared before OnStageDone, which may show the next stage at once; clearing later would
        // wipe that stage's message.
        Overlay().DisableAllAssets();
        OnStageDone();
        RunTutorialDone();
    });
    // With no chest to open, the click that ends this stage could not come, so it finishes before
    // raising anything.
    if (!Service<IChestManager>().IsChestReadyToOpen()) return finish();

    Overlay().BoldChest(ChestOf(stage));
    if (!stage._textKey.empty()) Overlay().ShowChestPopup(ChestOf(stage), stage._textKey, {});
    ListenDuring(index, ETypeEvent::OnLevelChestClickedToOpen, finish);
}

void TutorialSpot::ShowDaily(int index, const StageData& stage) {
    // Raised before the message is shown, because ShowMessageAt puts the message beside a raised
    // daily bonus instead of at the Middle passed below.
    Overlay().BoldDaily();
    Overlay().ShowItemPopup(stage._textKey, EMessagePlace::Middle, {});
    OnLeaving(index, [] {
        Overlay().UnboldDaily();
        Overlay().DisableAllAssets();
    });
    ListenDuring(index, ETypeEvent::OnDailyClickedToOpen, Bind(this, &TutorialSpot::OnStageDone));
}

}  // namespace yumbo
