// The board's draws by chance: one spawn group among several, and a few random cells among the candidates. The grid
// manager owns it.
#pragma once

#include <span>
#include <vector>

namespace yumbo {

class RandomGroup;

// An item with its chance of being drawn.
template <class T>
class ChanceVase {
public:
    ChanceVase(int chanceAmount, T item) : _chanceValue(chanceAmount), _item(std::move(item)) {}

    int GetChacne() const { return _chanceValue; }
    const T& GetItem() const { return _item; }

private:
    int _chanceValue;
    T _item;
};

class ChanceManager {
public:
    void Reset();
    void AddChance(float chanceValue);
    // The list's size when the draw lands beyond the groups' chances.
    int FindRandomGroupIndexByChance(std::span<RandomGroup* const> groups, float totalChance) const;
    int GetRandomBeadColor() const;

    // The candidate cells, by number (ConvertGridIndexToIndex). Each user refills the list first.
    void ResetSuitCounter() { _suitIndexArray.clear(); }
    void AddSuitIndex(int index) { _suitIndexArray.push_back(index); }
    int GetSuitIndex(int valueIndex) const { return _suitIndexArray.at(valueIndex); }
    int SuitCount() const { return static_cast<int>(_suitIndexArray.size()); }
    // Brings `itemCount` random candidates to the front.
    void ShuffleSuitArray(int itemCount);

private:
    std::vector<float> _chanceLimit;  // Running totals of the level's drop groups.
    std::vector<int> _suitIndexArray;
    float _maxChance = 0;
};

}  // namespace yumbo
