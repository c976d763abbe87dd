/*
 * Keeps a slot list and its counter in step: records are added at the counter and dropped from the
 * front. CheckValidation belongs right after loading, because the other methods index by the
 * counter and dereference used slots without a check.
 */
#include "player/profile/PlayerGameMeta.h"

#include <algorithm>
#include <span>

namespace yumbo {
namespace {

constexpr int kSlotsAtATime = 15;

}  // namespace

std::vector<LevelMetaData> PlayerGameMeta::ToArray() const {
    std::vector<LevelMetaData> records;
    for (int i = 0; i < _metaCounter; ++i) records.push_back(*_levelMetaList[i]);
    return records;
}

void PlayerGameMeta::CreateMetalList(int lenght) {
    _levelMetaList.assign(lenght, LevelMetaData{});
    _metaCounter = 0;
}

void PlayerGameMeta::AddLevelMeta(const LevelMetaData& levelMeta) {
    // With 15 of 15 slots in use, the list grows to 30 before the new record is placed.
    if (_metaCounter >= std::ssize(_levelMetaList))
        _levelMetaList.resize(_metaCounter + kSlotsAtATime, LevelMetaData{});
    _levelMetaList[_metaCounter++] = levelMeta;
}

// For levels 5, 6, 7, 8 and syncToLevel 7, the counter becomes 2, the slots of 5 and 6 are
// blanked, and the rotation brings 7 and 8 to the front.
void PlayerGameMeta::Reset(int syncToLevel) {
    const auto used = std::span(_levelMetaList).first(_metaCounter);
    const auto firstKept = std::ranges::find_if(used, [&](const auto& slot) { return slot->LevelId() >= syncToLevel; });
    _metaCounter = static_cast<int32_t>(used.end() - firstKept);
    std::fill(used.begin(), firstKept, LevelMetaData{});
    std::ranges::rotate(used, firstKept);
}

bool PlayerGameMeta::CheckValidation() {
    const bool hasEmptySlot = std::ranges::any_of(_levelMetaList, [](const auto& slot) { return !slot; });
    // A single empty slot replaces the whole list with blank records.
    if (_levelMetaList.empty() || hasEmptySlot) CreateMetalList(kSlotsAtATime);
    _metaCounter = std::clamp<int32_t>(_metaCounter, 0, static_cast<int32_t>(_levelMetaList.size()));

    bool converted = false;
    for (auto& slot : std::span(_levelMetaList).first(_metaCounter)) {
        if (!slot->IsOldData()) continue;
        slot->ClearOldData();
        converted = true;
    }
    return converted;
}

}  // namespace yumbo
