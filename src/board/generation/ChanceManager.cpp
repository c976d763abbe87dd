/*
 * Draws a group by weighted chance and picks random cells by shuffling the front of a candidate
 * list.
 */
#include "board/generation/ChanceManager.h"

#include <algorithm>

#include "board/generation/RandomGroup.h"
#include "engine/core/Random.h"

namespace yumbo {

void ChanceManager::Reset() {
    _chanceLimit.clear();
    _suitIndexArray.clear();
    _maxChance = 0;
}

void ChanceManager::AddChance(float chanceValue) {
    _maxChance += chanceValue;
    _chanceLimit.push_back(_maxChance);
}

int ChanceManager::FindRandomGroupIndexByChance(std::span<RandomGroup* const> groups, float totalChance) const {
    const float draw = Random::Range(0.f, totalChance);
    float sum = 0;
    int index = 0;
    // With chances 30, 50 and 20, a draw of 60 passes the sum 30 and stops at 80, giving index 1.
    for (const RandomGroup* group : groups) {
        sum += group->Chance();
        if (sum >= draw) break;
        ++index;
    }
    return index;
}

int ChanceManager::GetRandomBeadColor() const { return Random::Range(1, COLOR_COUNT + 1); }

// Swaps each front place with itself or a later one, so no candidate is picked twice; asking for
// too many shuffles the whole list.
void ChanceManager::ShuffleSuitArray(int itemCount) {
    for (int i = 0; i < std::min(itemCount, SuitCount()); ++i)
        std::swap(_suitIndexArray[i], _suitIndexArray[Random::Range(i, SuitCount())]);
}

}  // namespace yumbo
