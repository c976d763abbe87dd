// Plays one tutorial at a time on the overlay: it waits for the tutorial's trigger, then runs its stages, each of which
// ends on something that the player does, on an event or on a timer. The manager owns it. What each kind of stage shows
// is in TutorialSpotStages.cpp.
#pragma once

#include <functional>
#include <map>

#include "board/api/ICellController.h"
#include "framework/events/IEventManager.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/tutorial/ITutorialUI.h"
#include "gameflow/tutorial/TutorialData.h"

namespace yumbo {

class TutorialSpot final : public Object {
public:
    TutorialSpot();

    bool TutorialState() const { return _isTutorialRunning; }
    void SetHandObject(Node& hand);
    void SetSpot(TutorialSpotData data);
    // Stops whatever is showing or waiting, without telling the manager.
    void RefreshProgress();

    // These two are outside the order, and leave the tutorial that is waiting as it is.
    void ShowStarChestTutorial();
    void SetEvent(ETutorialEvent eventType, const std::string& localizeKey, Callback<> onDone);

private:
    static ITutorialUI& Overlay();
    static void RunTutorialDone();

    void StartTutorial();
    Task<> StartOnceNothingStandsOver(int step);
    bool IsAboutAPopup() const;
    void StopWaitingForTrigger();
    void NextStage();
    void OnStageDone();
    void ClearAfterStage();
    // Passes over the remaining stages.
    void EndTutorial();
    void OnLevelEnd();
    std::string StageText() const;

    void ApplyStage(int index);
    // The messages that the tutorial's stages will show, as the board stands now.
    std::vector<GuideStep> GuideSteps() const;
    // Whether a stage that shows these items asks for a tap on them, rather than for the continue button.
    static bool AsksForTap(const CellStack& cells);
    // Whether a stage about a power-up lets the player go on without using it.
    static bool MaySkipPowerUp(const StageData& stage);
    void ApplyIndicator(const StageData& stage);
    void ShowSameItems(int index, const StageData& stage);
    void ShowSpecificItems(int index, const StageData& stage);
    void ShowGoal(int index, const StageData& stage);
    void ShowPowerUp(int index, const StageData& stage);
    void LockAndWait(int index, const StageData& stage);
    void FinishOnceBoardRests();
    void ShowStarCollection(int index, const StageData& stage);
    void ShowChest(const StageData& stage);
    void ShowOpenChest(int index, const StageData& stage);
    void ShowDaily(int index, const StageData& stage);
    void OnPowerUpSelect(EPowerUpType type);
    void OnSkipPowerUp();

    // A stage says how to take back what it set up; that runs when it ends or is stopped.
    void OnLeaving(int index, std::function<void()> undo) { _undo.emplace(index, std::move(undo)); }
    void RemoveStegeListener(int index);
    void UndoAll();
    template <class... Args>
    void ListenDuring(int index, EventFor<Args...> event, Callback<Args...> listener) {
        Events().ListenToEvent(event, listener);
        OnLeaving(index, [=] { Events().RemoveEventListener(event, listener); });
    }

    void ShowHand(Vec2 position);
    void BoldCells();
    void BackCellToNormal();

    TutorialSpotData _data;
    int _stageIndex = 0;  // the stage that finishes next
    int _stepCount = 0;   // grows whenever the stages on show give way to others, or to none
    std::multimap<int, std::function<void()>> _undo;
    TaskId _waitTask = kNoTask;
    CellStack _searchResult;  // the raised cells
    Ref<Node> _handTransform;
    bool _isTutorialRunning = false;
    bool _isWaitingForTrigger = false;
};

}  // namespace yumbo
