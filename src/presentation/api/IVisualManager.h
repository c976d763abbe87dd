// The motions that many items share: merges, flights to the goal panel, throws and bubbles. What flies is a pooled
// copy, never the item itself, except in MoveObjectToGoal.
#pragma once

#include <span>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

namespace yumbo {

class Boost;
class ICellController;
class Item;
class Node;
struct GridIndex;

class IVisualManager {
public:
    virtual ~IVisualManager() = default;

    virtual float Speed() const = 0;
    // True while the copies of a merge are in the air.
    virtual bool IsBoostInMergin() const = 0;

    // Both take the items off `aroundCell`, last cell first, and pull copies of them into `cell`. `firstBoost` stays in
    // its cell, hidden, to lead the combination.
    virtual void MergeBoostTogether(std::span<ICellController* const> aroundCell, ICellController& cell,
                                    Boost& firstBoost, Callback<ICellController*> onMergeDone) = 0;
    virtual void MergeBeadTogether(std::span<ICellController* const> aroundCell, ICellController& cell, Sprite sprite,
                                   Callback<ICellController*> onMergeDone) = 0;

    // Blows one bubble for each cell; they wait at `startPosition` for StartMoveBubbleItems. An empty callback keeps
    // the one given earlier.
    virtual void CreateBubbles(std::span<const GridIndex> cells, Vec2 startPosition, Callback<> onFinishMoveBubbles,
                               bool increaseObjective) = 0;
    // Replaces the cell's inside item with a chocolate rabbit.
    virtual void CreateEgg(GridIndex index) = 0;
    // Items sent in one frame land together, and the callback runs once for all of them.
    virtual void MoveItemInMixer(Item& item, Vec2 mixerPosition, Callback<> onDone) = 0;

    // Flies the item's picture to goal slot `index`, whose shown count drops on landing.
    virtual void MoveItemToGoal(Vec2 startPosition, Item& item, int index, Vec2 goalPosition) = 0;
    virtual void MoveObjectToGoal(Vec2 startPosition, Node& object, int index, Vec2 goalPosition,
                                  Callback<int> onDone) = 0;
    // `action` gets `index` back on landing.
    virtual void MoveItemCurve(Vec2 startPosition, Sprite sprite, int index, GridIndex gridIndex,
                               Callback<int> action) = 0;
    virtual void ThrowUpItem(Vec2 startPosition, Vec2 endPosition, float speed, float targetHeight, Sprite sprite,
                             Callback<int> onDone) = 0;

    // Change a goal slot's shown count by a signed amount, without a flight.
    virtual void UpdateDecreasingObjectiveHUD(int index, int count) = 0;
    virtual void UpdateIncreaseingObjectiveHUD(int index, int count) = 0;

    virtual float GetItemShuffleCurveValue(float time) const = 0;
    virtual Callback<> OnFinishMoveBubble() const = 0;
    virtual void StartMoveBubbleItems(float delay) = 0;
};

}  // namespace yumbo
