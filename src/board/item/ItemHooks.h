// The moments at which the board calls on a whole kind of item. The board knows no item class beyond the cube and the
// boosts: a kind fills in its hooks, in `Local<ItemHooks>()`, when it is registered.
#pragma once

#include <functional>
#include <vector>

#include "board/api/ItemData.h"

namespace yumbo {

struct ItemHooks {
    // A level starts: forget the movement bombs of the last one.
    std::function<void()> ResetMovementBomb = [] {};
    // Adds to every movement bomb's countdown. True when one has reached 0.
    std::function<bool(int timeCount)> UpdateBeadBombsTimer = [](int) { return false; };

    // The level's cycle for colour-changing cubes, and whether they follow it in order.
    std::function<void(const std::vector<EColor>& colors, bool isOrder)> SetColorList = [](const auto&, bool) {};
    // What the level's colour pots may produce.
    std::function<void(const std::vector<int>& chances, const std::vector<ItemData>& items)> SetPotGenerationData =
        [](const auto&, const auto&) {};

    // The level has ended: armed rabbit generators plant their rabbits at once, and then all stop arming.
    std::function<void()> GenerateRabbit = [] {};
    std::function<void()> ClearRabbitList = [] {};
    // The player has bought more moves, so the level goes on after all.
    std::function<void()> KeepPlay = [] {};
};

}  // namespace yumbo
