// The base of everything that stands on a cell. An item is a component on a pooled node: it is taken from its pool,
// readied by its kind's maker (board/factory/ItemFactory.h), attached to a cell, and given back by switching the node
// off. A reused item keeps whatever its last use left in it, so the maker must reset all that the kind relies on.
//
// The root node is what falls; clips animate its child "Body" (see ItemTemplate.h). Every move between cells is counted
// by the execution-order manager from its start to its end, which is how the board knows that it has come to rest.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "board/api/BoardServices.h"
#include "board/api/EItemType.h"
#include "board/item/GoalFlight.h"
#include "board/item/ItemInterfaces.h"
#include "engine/core/Callback.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/pools/IPoolable.h"

namespace yumbo {

class Animation;
class SortingGroup;
class SpriteRenderer;

class Item : public Component, public IPoolable, protected BoardServices {
public:
    static constexpr std::string_view PORTAL_IN_ANIMATION = "PortalPushItem";
    static constexpr std::string_view PORTAL_OUT_ANIMATION = "PortalPushDone";
    static constexpr std::string_view INVALID_ANIMATION_NAME = "InvalidAnimation";
    static constexpr std::array<std::string_view, 3> ELASTIC_ANIMATION_NAMES{"Elastic0", "Elastic1", "Elastic2"};

    // Reported in place of a position by an item that counts for its goal without flying there.
    static constexpr Vec2 NO_FLIGHT{-20000, 0};
    // Each row of the board has this many sorting orders to itself.
    static constexpr int ORDERS_PER_ROW = 10;

    // Wired by the template.
    SpriteRenderer* _spriteRenderer = nullptr;
    Animation* _animation = nullptr;
    SortingGroup* _sortingGroup = nullptr;
    bool _hasCustomMoveToGoal = false;

    // Goals are keyed by type and sub-type.
    virtual EItemType Type() const = 0;
    virtual int SubType() const = 0;

    // The tap; `cell` is null when a power-up passes the item on.
    virtual EExcuteResult Execute(ICellController* cell) = 0;
    // A hit from a blast, a boost (`collectorItem`) or a power-up. True when the item has left and its cell must drop
    // it.
    virtual bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) = 0;
    // Leaves the board: shows its effect if `isEmit`, calls ReportCollected, stops moving and hides.
    virtual void DestroyItem(bool isEmit, bool isCountAsObjective) = 0;

    virtual bool InstanceCollecting() const { return true; }
    virtual bool IsMoveable() const { return true; }
    virtual bool IsInteractable() const { return true; }
    virtual bool IsFill() const { return true; }
    // Steers the tutorial's highlight: see ICellController::ChangeLayer.
    virtual bool IsPutCellMask() const { return false; }
    // Whether a boost that removes the item scores for it.
    virtual bool HaveScore() const { return true; }
    virtual bool CanHostBubble() const { return true; }
    virtual bool CouldFreeze() const { return true; }
    virtual bool CanExecuteByHammer() const { return true; }
    virtual bool CanExecuteByTrain() const { return true; }

    // Called once, when the pool makes the item. Kinds extend SetUpItem.
    void SetStartData() final;
    // A cell has attached the item.
    virtual void OnActive(ICellController& parentCell);
    // Stops the item and returns it to its pool.
    virtual void DisableSceneObject();
    ICellController* ParentCell() const { return _parentCell; }

    virtual Vec2 Position() const;
    virtual void SetPosition(Vec2 position);
    void SetPositionInstantly(const ICellController& targetCell);

    // Falls to the cell. An item that is already on its way is redirected.
    virtual void StartMoveing(ICellController& targetCell, Callback<Item*> onDone);
    virtual void StartMoveing(ICellController& targetCell, Vec2 position, Callback<Item*> onDone);
    void StartShuffelMove(ICellController& targetCell);
    // Sinks into a portal, towards the cell below its mouth. `onJumpDone` must move the item on or disable it.
    void StartJumpToPortal(ICellController& targetCell, std::optional<Vec2> startPosition, Callback<Item*> onJumpDone);
    void StopMovement();
    // Releases one counted move by hand, settling the board if it was the last and `isRefresh` is set.
    static void RemoveFromOrder(bool isRefresh);
    bool IsMoving() const { return _taskId != 0; }

    SpriteRenderer& GetSpriteRenderer() const { return *_spriteRenderer; }
    Animation& GetAnimation() const { return *_animation; }
    // The picture that flies to the goal panel.
    virtual Sprite GetObjectiveSprite() const;
    // An item takes one place in the drawing order; the orders of its sprites only sort them among themselves.
    int SortingOrder() const;
    virtual void SetSortLayer(int yIndex);
    virtual void SetLowerSortLayer(int sortingOrder);
    virtual void ChangeLayer(SortingLayer layer);
    void AddLayerValue(int value);

    // The answer to a tap that does nothing.
    virtual void ShakeInvalid();
    virtual void PlayElasticAnimation();

protected:
    virtual void SetUpItem();
    // Every pending task has been dropped (the end of a level was skipped): get out of any half-finished state.
    virtual void OnTasksCancelled();
    void Update() override;
    // Leaves nothing of a running clip for the next use.
    void OnDisable() override;

    // Tells the goals, if `isCountAsObjective`. With `isEmit` a flight to the goal panel starts where the item is.
    void ReportCollected(bool isEmit, bool isCountAsObjective);
    // Takes an effect from its pool and shows it, at the item unless told otherwise.
    Node& SpawnEffect(std::string_view pool) const;
    static Node& SpawnEffect(std::string_view pool, Vec2 position);
    // Runs the action on the task manager after that many seconds. Returns the task's id.
    uint32_t After(float seconds, std::function<void()> action);

    void SetSortingOrder(int sortingOrder);
    // The order for items that must draw over the row above them.
    static constexpr int FrontSortingOrder(int yIndex) { return 200 - yIndex * ORDERS_PER_ROW; }
    void ResetLayer();
    // Puts the body back as the template built it, after a clip was cut short.
    void ResetPose();

    // The flight of an IObjectiveMover, which sets the two fields below first. It ends in DestroyItem(true, true).
    virtual void StartMoveToGoalAnimation();
    virtual void MoveToGoalAnimationUpdate();
    virtual void ResetAnimationValue();
    bool IsMovingToGoal() const { return _goalFlight.has_value(); }

    Vec2 _objectivePosition{};
    int _objectiveIndex = 0;
    const ItemAnimationConfig* _itemAnimationConfig = nullptr;
    ICellController* _parentCell = nullptr;
    static constexpr float kMoveBetweenCellSpeed = 9;  // Units a second.
    float _moveBetweenCellSpeed = kMoveBetweenCellSpeed;

private:
    enum class EMotion { Fall, Shuffle, PortalJump };

    void StartMotion(EMotion motion, ICellController& targetCell);
    bool MotionStep();
    bool MoveTo();
    bool ShuffelMove();
    bool JumpToPortal();
    void EndMotion();
    float StepTowardsCell(float distance);
    // Out of sight beyond the board's edge while on the way to a cell, and beyond a portal's mouth once in it.
    void HeedMasks();
    void UpdateDecreasingObjectiveHud();

    EMotion _motion = EMotion::Fall;
    uint32_t _taskId = 0;  // 0 while the item rests.
    Callback<Item*> _onJumpDone;
    float _shuffelDistance = 0;
    float _currentTime = 0;
    bool _isPassedInPortal = false;
    MaskChannels _heededMasks = 0;
    std::optional<GoalFlight> _goalFlight;
};

}  // namespace yumbo
