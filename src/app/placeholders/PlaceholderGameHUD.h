// An invisible display that counts input locks and lets each level begin, until the real one is built.
#pragma once

#include "board/item/Item.h"
#include "board/item/ItemInterfaces.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/FUIElement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/IMainCanvasManagement.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {

// Answers the level display's calls without showing anything of its own. Once a level has loaded,
// it waits half a second and broadcasts the events that end the showing of the goals. Collected
// items head for a fixed goal point. Input locks are counted here but put into effect by the main
// canvas, so the node must sit below that canvas.
class PlaceholderGameHUD final : public FUIElement, public IGameHUD {
public:
    void Initialization() override {
        Events().ListenToEvent(ETypeEvent::OnGamePlayLoaded, Bind(this, [this] {
                                   Tasks().StartDelayTask(Bind(this, &PlaceholderGameHUD::EndGoalsAnimation), 0.5);
                               }));
    }

    Vec2 MoveCountTextPosition() const override { return {-2, 4}; }
    Vec2 GoalPanelArrowPoint() const override { return {0, 4}; }
    void SetBackground(const Sprite&) override {}
    void CollectObjctive(Item* item, int index, Vec2 position, int) override {
        // An x of -100 or less ends the call with no movement; -99 still goes on.
        if (position.x <= -100) return;
        // An item that can move itself does so; the visual manager moves the others.
        if (auto* mover = dynamic_cast<IObjectiveMover*>(item))
            return mover->StartMovement(GoalPanelArrowPoint(), index);
        Service<IVisualManager>().MoveItemToGoal(position, *item, index, GoalPanelArrowPoint());
    }
    void CollectObjctive(int, int) override {}
    // Answers at once with index 0, without looking at the colours, so the caller is not left
    // waiting for a choice.
    void ShowColorSelectionPanel(const std::vector<EColor>&, Callback<int> onColorSelect) override { onColorSelect(0); }

    // Asks the canvas, not _locks, so a lock set there by other code counts too.
    bool IsInputLock() const override { return Canvas().IsLockInputScreen(); }
    void SetLockInput() override { SetLocks(_locks + 1); }
    void SetUnlockInput() override { SetLocks(_locks - 1); }
    void ResetInputLock() override { SetLocks(0); }
    void SetLockBackButtonState(bool) override {}

    void BoldGoalPanel() override {}
    void BackGoalPanelToNormal() override {}
    void BoldPowerUpPanel(EPowerUpType, Node&) override {}
    Vec2 GetPowerUpArrowPosition(EPowerUpType) const override { return {}; }
    void DisablePowerUpHilight() override {}

private:
    IMainCanvasManagement& Canvas() const { return *GetNode().GetInParent<IMainCanvasManagement>(); }

    // Locks nest: after two locks and one unlock the count is 1 and input stays shut. The floor at
    // 0 keeps a surplus unlock from cancelling the next lock.
    void SetLocks(int locks) {
        _locks = std::max(0, locks);
        Canvas().SetInputLockState(_locks > 0);
    }

    void EndGoalsAnimation() {
        Events().BroadcastEvent(ETypeEvent::OnShowObjectiveEnded);
        Events().BroadcastEvent(ETypeEvent::OnObjectiveShowOff);
    }

    int _locks = 0;
};

inline void BuildPlaceholderGameHUD(Node& node) {
    CServiceLocator::Register<IGameHUD>(&node.Add<PlaceholderGameHUD>());
}

}  // namespace yumbo
