// The display around the board: the input lock, the goal panel, the colour choice and the tutorial highlights.
// Positions are in world units.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace yumbo {

class Item;
class Node;
class Sprite;
enum class EColor;
enum class EPowerUpType;

class IGameHUD {
public:
    virtual ~IGameHUD() = default;

    virtual Vec2 MoveCountTextPosition() const = 0;
    virtual void SetBackground(const Sprite& sprite) = 0;
    virtual Vec2 GoalPanelArrowPoint() const = 0;
    // The header, with the moves, the goals and the score, and the footer, with the power-ups.
    virtual std::vector<Rect> BarRects() const = 0;
    // The cards on the header that the player reads while playing: the moves, the goals and the score with its stars.
    virtual std::vector<Rect> ReadingRects() const = 0;
    // The size of the goals' counts in the header, in world units: the smallest text that stands over the board.
    virtual float GoalCountTextSize() const = 0;

    // Flies `item` to goal `index`. An `itemPosition` with x at or below -100 only changes the goal by `count`.
    virtual void CollectObjctive(Item* item, int index, Vec2 itemPosition, int count) = 0;
    virtual void CollectObjctive(int index, int count) = 0;
    // Calls back with the index in `colors` of the one chosen.
    virtual void ShowColorSelectionPanel(const std::vector<EColor>& colors, Callback<int> onColorSelect) = 0;

    // Locks are counted: input is free again once each has been released.
    virtual bool IsInputLock() const = 0;
    virtual void SetLockInput() = 0;
    virtual void SetUnlockInput() = 0;
    virtual void ResetInputLock() = 0;
    virtual void SetLockBackButtonState(bool locked) = 0;

    virtual void BoldGoalPanel() = 0;
    virtual void BackGoalPanelToNormal() = 0;
    virtual void BoldPowerUpPanel(EPowerUpType type, Node& parent) = 0;
    virtual Vec2 GetPowerUpArrowPosition(EPowerUpType type) const = 0;
    virtual void DisablePowerUpHilight() = 0;
};

}  // namespace yumbo
