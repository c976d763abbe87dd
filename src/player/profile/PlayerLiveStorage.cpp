/*
 * Manages two slot lists, lives received and ids used, each filled from the front up to its own
 * count. Slots past a count are spare and may hold leftovers, so reading goes by the counts. After
 * loading, ClampCounts has to run before anything that indexes by them.
 */
#include "player/profile/PlayerLiveStorage.h"

#include <algorithm>
#include <stdexcept>

namespace yumbo {
namespace {

constexpr int kSpareSlots = 10;

}  // namespace

std::vector<std::string> PlayerLiveStorage::UsedId() const {
    std::vector<std::string> ids;
    // An empty slot gives an empty id, so the result is as long as the count.
    for (int i = 0; i < _usedCount; ++i) ids.push_back(_usedId[i].value_or(""));
    return ids;
}

bool PlayerLiveStorage::IsLiveExist(std::string_view liveId) const {
    return std::ranges::any_of(LivesData(), [&](const ExtraLiveData& life) { return life.liveId == liveId; });
}

void PlayerLiveStorage::SetDefault(int totalLiveStorage) {
    *this = {};
    _extraLiveData.resize(totalLiveStorage);
    _usedId.resize(2 * totalLiveStorage);
}

void PlayerLiveStorage::ClampCounts() {
    _livesCount = std::clamp(_livesCount, 0, static_cast<int32_t>(_extraLiveData.size()));
    _usedCount = std::clamp(_usedCount, 0, static_cast<int32_t>(_usedId.size()));
}

void PlayerLiveStorage::AddExtraLive(std::string liveId, int64_t senderId, std::string senderName) {
    if (_livesCount >= std::ssize(_extraLiveData)) _extraLiveData.resize(_livesCount + kSpareSlots);
    _extraLiveData[_livesCount++] = {std::move(liveId), senderId, std::move(senderName)};
}

void PlayerLiveStorage::AddManyExtraLives(std::span<const ExtraLiveData> extraLives) {
    const size_t needed = _livesCount + extraLives.size();
    // Grows even when the lives would just fit: 3 held and 4 added in 7 slots make 17. Since
    // growing may move the list, `extraLives` must not be a view of it.
    if (needed >= _extraLiveData.size()) _extraLiveData.resize(needed + kSpareSlots);
    for (const ExtraLiveData& life : extraLives) _extraLiveData[_livesCount++] = life;
}

std::string PlayerLiveStorage::MoveLifeSector(int index) {
    if (index < 0 || index >= _livesCount) throw std::out_of_range("There is no extra life at that place");
    // Taken out first, because the shift overwrites this slot. Removing index 1 of 4 moves slots 2
    // and 3 down and then clears slot 3.
    std::string liveId = std::move(_extraLiveData[index].liveId);
    std::shift_left(_extraLiveData.begin() + index, _extraLiveData.begin() + _livesCount, 1);
    _extraLiveData[--_livesCount].Clear();
    return liveId;
}

void PlayerLiveStorage::CleanExtraLive() {
    while (_livesCount > 0) _extraLiveData[--_livesCount].Clear();
}

void PlayerLiveStorage::AddUsedId(std::string liveId) {
    if (_usedCount >= std::ssize(_usedId)) _usedId.resize(_usedId.size() + kSpareSlots);
    _usedId[_usedCount++] = std::move(liveId);
}

void PlayerLiveStorage::RemoveUsedData(int usedCount) {
    // A negative number drops nothing, and one above the count drops all.
    const int dropped = std::clamp(usedCount, 0, _usedCount);
    // With 5 ids and 2 dropped, the last 3 move to the front and slots 3 and 4 are emptied. When
    // all are dropped the shift does nothing, and the fill below empties them.
    std::shift_left(_usedId.begin(), _usedId.begin() + _usedCount, dropped);
    _usedCount -= dropped;
    std::fill_n(_usedId.begin() + _usedCount, dropped, std::nullopt);
}

}  // namespace yumbo
