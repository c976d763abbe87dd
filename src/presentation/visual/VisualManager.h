// Moves pooled copies and flyers about the board: merges and bubbles (VisualManager.cpp) and curved flights
// (VisualManagerFlights.cpp). The level manager owns it.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "presentation/api/IVisualManager.h"
#include "presentation/visual/VisualManagerConfigurationData.h"

namespace yumbo {

class ObjectiveCopy;
struct QuadraticFlight;

class VisualManager : public Object, public IVisualManager {
public:
    VisualManager();

    // Loads the speeds and curves and hooks up the resets. The constructor only registers the
    // service, so this must run before the first merge or shuffle.
    void Initialization();
    // Takes back everything in the air, without callbacks.
    void ResetVisuals();

    float Speed() const override { return _configData._itemFallMoveSpeed; }
    float GetItemShuffleCurveValue(float time) const override;

    // True during bead merges too, since both kinds share the list. It turns false just before
    // onMergeDone runs.
    bool IsBoostInMergin() const override { return !_mergeItems.empty(); }
    void MergeBoostTogether(std::span<ICellController* const> aroundCell, ICellController& cell, Boost& firstBoost,
                            Callback<ICellController*> onMergeDone) override;
    void MergeBeadTogether(std::span<ICellController* const> aroundCell, ICellController& cell, Sprite sprite,
                           Callback<ICellController*> onMergeDone) override;

    // The bubbles stay near startPosition until StartMoveBubbleItems is called.
    void CreateBubbles(std::span<const GridIndex> cells, Vec2 startPosition, Callback<> onFinishMoveBubbles,
                       bool increaseObjective) override;
    void StartMoveBubbleItems(float delay) override;
    // The callback still waiting for the bubbles; empty once they have landed or after a reset.
    Callback<> OnFinishMoveBubble() const override { return _onFinishMoveBubble; }
    void CreateEgg(GridIndex index) override;

    void MoveItemInMixer(Item& item, Vec2 mixerPosition, Callback<> onDone) override;
    // The index names the objective whose count goes down by one on landing.
    void MoveItemToGoal(Vec2 startPosition, Item& item, int index, Vec2 goalPosition) override;
    void MoveObjectToGoal(Vec2 startPosition, Node& object, int index, Vec2 goalPosition,
                          Callback<int> onDone) override;
    void MoveItemCurve(Vec2 startPosition, Sprite sprite, int index, GridIndex gridIndex,
                       Callback<int> action) override;
    void ThrowUpItem(Vec2 startPosition, Vec2 endPosition, float speed, float targetHeight, Sprite sprite,
                     Callback<int> onDone) override;

    // The count is a signed change, not a total.
    void UpdateDecreasingObjectiveHUD(int index, int count) override;
    void UpdateIncreaseingObjectiveHUD(int index, int count) override;

private:
    struct MergeStruct {
        Ref<ObjectiveCopy> item;
        // The distance to the target at the start, fixed for the whole flight.
        float moveDistance = 0;
        // The position on the curve, which advances by 3 a second.
        float mergeTime = 0;
    };

    struct LerpToCellStruct {
        Ref<ObjectiveCopy> item;
        // Never null in the list, and no two entries share a cell.
        ICellController* cellTarget = nullptr;
    };

    ObjectiveCopy& AddMergeCopy(Sprite sprite, const ICellController& from);
    void StartMerge(Callback<ICellController*> onMergeDone);
    bool MergeStep();
    void StartBubbles();
    bool BubbleStep();

    // Moves the speed cycle on by one, so call it once for each flight.
    QuadraticFlight NextGoalFlight(Vec2 start, Vec2 goal, int index, Callback<int> onDone);
    void OnMixerLanding();

    VisualManagerConfigurationData _configData;

    std::vector<MergeStruct> _mergeItems;
    // Set from the start of a merge until its landing or a reset, and null otherwise.
    ICellController* _mergeSpotCell = nullptr;
    Callback<ICellController*> _onMergeDone;

    std::vector<LerpToCellStruct> _movableItemsToCells;  // Bubbles.
    Callback<> _onFinishMoveBubble;

    int _quadraticItemCounter = 0;  // The next goal flight's place in the cycle of speeds.
    // Shared by all items on their way to the mixer; the first landing takes it.
    Callback<> _onAllItemMixed;
};

}  // namespace yumbo
