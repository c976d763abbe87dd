#include "gameflow/tutorial/TutorialSpot.h"

#include <utility>

#include "engine/core/Local.h"
#include "engine/core/Wait.h"
#include "engine/gfx/Drawable.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/TutorialSignals.h"
#include "gameflow/tutorial/ITutorialUI.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// In place of a stage's index, for the tutorials that have no stages.
constexpr int kOutsideOrder = -1;

}  // namespace

TutorialSpot::TutorialSpot() {
    Events().ListenToEvent(ETypeEvent::OnGamePlayEnd, Bind(this, &TutorialSpot::OnLevelEnd));
}

ITutorialUI& TutorialSpot::Overlay() { return Service<ITutorialUI>(); }

void TutorialSpot::RunTutorialDone() { std::exchange(Local<TutorialSignals>().OnTutorialDone, {})(); }

void TutorialSpot::SetHandObject(Node& hand) {
    _handTransform = hand;
    hand.SetActive(false);
}

void TutorialSpot::SetSpot(TutorialSpotData data) {
    StopWaitingForTrigger();
    _data = std::move(data);
    _stageIndex = 0;
    _isWaitingForTrigger = true;
    Events().ListenToEvent(_data._eventTrigger, Bind(this, &TutorialSpot::StartTutorial));
}

void TutorialSpot::StopWaitingForTrigger() {
    if (!std::exchange(_isWaitingForTrigger, false)) return;
    Events().RemoveEventListener(_data._eventTrigger, Bind(this, &TutorialSpot::StartTutorial));
}

void TutorialSpot::StartTutorial() {
    const int level = _data._levelTrigger;
    if (level != TutorialSpotData::kAnyLevel && level != Service<IPlayerProfile>().GetCurrentLevel()) return;
    StopWaitingForTrigger();
    _isTutorialRunning = true;
    StartOnceNothingStandsOver(_stepCount);
}

// A popup may come in by itself as the trigger arrives, a live event's over a level that is loading among them. The
// tutorial counts as running meanwhile, so that no other shows, and begins once the popup has gone, unless what it
// explains is the popup itself. A level that ends or a reset in the meantime stops it, as they stop its stages.
Task<> TutorialSpot::StartOnceNothingStandsOver(int step) {
    if (!IsAboutAPopup()) co_await Until([] { return !Screens().IsAnyScreenOpen(); });
    if (_isTutorialRunning && step == _stepCount) NextStage();
}

bool TutorialSpot::IsAboutAPopup() const {
    if (_data._stages.empty()) return false;
    const StageData& first = _data._stages.front();
    return first.StageAction() == ETutorialStageAction::ShowBoosts ||
           first.IndicatorType() == EIndicatorState::MarkPopup;
}

std::string TutorialSpot::StageText() const { return "stage" + std::to_string(_stageIndex + 1); }

void TutorialSpot::NextStage() {
    if (_stageIndex == 0) Overlay().BeginGuide(GuideSteps());
    Overlay().LockBackButton();
    const int step = _stepCount;
    for (int index = _stageIndex; index < std::ssize(_data._stages); ++index) {
        ApplyStage(index);
        // The stage may have finished at once, and even the tutorial with it.
        if (step != _stepCount) return;
        const StageData& stage = _data._stages[index];
        ApplyIndicator(stage);
        Local<TutorialSignals>().OnTutorialStarted(_data.name, StageText());
        if (stage.ActionModel() != EActionModel::Continues) return;
    }
}

void TutorialSpot::OnStageDone() {
    if (!_isTutorialRunning) return;
    const bool continues = _data._stages.at(_stageIndex).ActionModel() == EActionModel::Continues;
    RemoveStegeListener(_stageIndex);
    Local<TutorialSignals>().OnTutorialFinished(_data.name, StageText());
    const bool isLast = ++_stageIndex == std::ssize(_data._stages);
    if (continues && !isLast) return;

    ClearAfterStage();
    if (!isLast) return NextStage();
    _isTutorialRunning = false;
    Service<ITutorialManager>().OnSpotDone();
}

void TutorialSpot::ClearAfterStage() {
    ++_stepCount;
    if (_handTransform) _handTransform->SetActive(false);
    if (!_searchResult.empty()) BackCellToNormal();
    Overlay().UnLockBackButton();
}

void TutorialSpot::EndTutorial() {
    UndoAll();
    Overlay().DisableAllAssets();
    _stageIndex = static_cast<int>(_data._stages.size()) - 1;
    OnStageDone();
}

// A lucky blast can win the level before its tutorial has had its say.
void TutorialSpot::OnLevelEnd() {
    if (_isTutorialRunning && !_undo.contains(kOutsideOrder)) EndTutorial();
}

void TutorialSpot::RemoveStegeListener(int index) {
    while (const auto entry = _undo.extract(index)) entry.mapped()();
}

void TutorialSpot::UndoAll() {
    while (!_undo.empty()) RemoveStegeListener(_undo.begin()->first);
}

void TutorialSpot::RefreshProgress() {
    StopWaitingForTrigger();
    if (!std::exchange(_isTutorialRunning, false)) return;
    UndoAll();
    ClearAfterStage();
    for (const ETutorialChest chest : {ETutorialChest::Level, ETutorialChest::Star}) Overlay().UnboldChest(chest);
    Overlay().UnboldStar();
    Overlay().DisableAllAssets();
    Local<TutorialSignals>().OnTutorialDone = {};
}

void TutorialSpot::ShowStarChestTutorial() {
    // The chest may fill up in the middle of the tutorial about stars, which then has its say first.
    if (_isTutorialRunning || !CServiceLocator::Resolve<ITutorialUI>()) {
        Tasks().StartDelayTask(Bind(this, &TutorialSpot::ShowStarChestTutorial), 0.1);
        return;
    }
    _isTutorialRunning = true;
    Overlay().BoldChest(ETutorialChest::Star);
    Overlay().MarkChest(ETutorialChest::Star);
    ListenDuring(kOutsideOrder, ETypeEvent::OnStarChestClickedToOpen, Bind(this, [this] {
                     RemoveStegeListener(kOutsideOrder);
                     Overlay().UnboldChest(ETutorialChest::Star);
                     Overlay().DisableAllAssets();
                     _isTutorialRunning = false;
                 }));
}

void TutorialSpot::SetEvent(ETutorialEvent eventType, const std::string& localizeKey, Callback<> onDone) {
    Local<TutorialSignals>().OnTutorialDone = std::move(onDone);
    _isTutorialRunning = true;
    Overlay().BeginGuide({{localizeKey, true}});
    Overlay().BoldEvent(eventType);
    Overlay().MarkEvent(eventType);
    OnLeaving(kOutsideOrder, [=] { Overlay().UnboldEvent(eventType); });
    Overlay().ShowEventPopup(eventType, localizeKey, Bind(this, [this] {
                                 RemoveStegeListener(kOutsideOrder);
                                 Overlay().DisableAllAssets();
                                 _isTutorialRunning = false;
                                 RunTutorialDone();
                             }));
}

void TutorialSpot::ShowHand(Vec2 position) {
    if (!_handTransform) return;
    _handTransform->SetPosition(position);
    _handTransform->SetActive(true);
}

void TutorialSpot::BoldCells() {
    for (ICellController* cell : _searchResult) {
        cell->ChangeLayer(SortingLayer::Raised);
        Overlay().PutCellMask(*cell);
    }
}

void TutorialSpot::BackCellToNormal() {
    for (ICellController* cell : std::exchange(_searchResult, {})) cell->ChangeLayer(SortingLayer::Default);
    Overlay().DisableAllMask();
}

}  // namespace yumbo
