// The records of won levels that the server has not yet seen, as they lie in their save file: a list of slots, of which
// the first `_metaCounter` are in use.
#pragma once

#include <optional>
#include <vector>

#include "player/api/LevelMetaData.h"

namespace yumbo {

struct PlayerGameMeta {
    int32_t _metaCounter = 0;
    std::vector<std::optional<LevelMetaData>> _levelMetaList;  // only a damaged file has an empty slot

    int MetaCount() const { return _metaCounter; }
    std::vector<LevelMetaData> ToArray() const;

    void CreateMetalList(int lenght);
    void AddLevelMeta(const LevelMetaData& levelMeta);
    // Drops the records before the first one at or above `syncToLevel`.
    void Reset(int syncToLevel);
    void Clear() { _metaCounter = 0; }

    // Repairs a freshly loaded list; true when a record had to be converted from the unpacked form.
    bool CheckValidation();
};
RECORD(PlayerGameMeta, _metaCounter, _levelMetaList)

}  // namespace yumbo
