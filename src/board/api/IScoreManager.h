// The running level's score and the stars it has earned.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace yumbo {

enum class EColor;

class IScoreManager {
public:
    virtual ~IScoreManager() = default;

    virtual unsigned ScoreValue() const = 0;
    // 0 to 3. A star takes strictly more than its threshold.
    virtual int StarCount() const = 0;

    // Scores a group of `count` items, with a pop-up or without.
    virtual void AddScore(int count, Vec2 position, EColor color) = 0;
    virtual void AddScore(int count) = 0;
    // Adds plain points. Mind the type: an int is a count of items.
    virtual void AddScore(unsigned score) = 0;
    virtual unsigned GetScoreDependOnTheNumberOfCellsDestroyed(int count) const = 0;
    // For an item that has reached the bottom of its column.
    virtual void AddInvulnerableScore(Vec2 position, EColor color) = 0;
    // Starts a level's score at 0 with these star thresholds, or the default ones when there are none.
    virtual void SetScorePhaseLimit(std::span<const int> scorePhases) = 0;
    // For a move left over at a win.
    virtual void AddPlantingItemScore(Vec2 position, EColor color) = 0;
    virtual void SetDirectScore(unsigned score) = 0;
};

}  // namespace yumbo
