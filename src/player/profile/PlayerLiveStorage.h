// The lives that team mates gave and the player has not used, and the ids of used ones that the server has yet to hear
// of. This is the form of the save file: two lists of slots, each with the number in use.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "player/api/ExtraLiveData.h"

namespace yumbo {

struct PlayerLiveStorage {
    std::vector<ExtraLiveData> _extraLiveData;
    std::vector<std::optional<std::string>> _usedId;
    int32_t _livesCount = 0;
    int32_t _usedCount = 0;

    std::span<const ExtraLiveData> LivesData() const { return std::span(_extraLiveData).first(_livesCount); }
    std::vector<std::string> UsedId() const;
    int LiveCount() const { return _livesCount; }
    int UsedCount() const { return _usedCount; }
    bool IsLiveExist(std::string_view liveId) const;

    void SetDefault(int totalLiveStorage);
    // Brings the counts of a freshly loaded storage within its lists.
    void ClampCounts();

    void AddExtraLive(std::string liveId, int64_t senderId, std::string senderName);
    void AddManyExtraLives(std::span<const ExtraLiveData> extraLives);
    // Takes a life out and gives its id.
    std::string MoveLifeSector(int index);
    void CleanExtraLive();

    void AddUsedId(std::string liveId);
    // Drops the oldest used ids.
    void RemoveUsedData(int usedCount);
    void ClearUsedData() { _usedCount = 0; }
};
RECORD(PlayerLiveStorage, _extraLiveData, _usedId, _livesCount, _usedCount)

}  // namespace yumbo
