// How many items of each counted kind are on the board. The item factory raises a count and the kind's collect event
// lowers it; spawn conditions and item generators read them.
#pragma once

#include <map>

#include "board/api/ItemKind.h"

namespace yumbo {

class BoardCounts {
public:
    void Add(EItemType type) { ++_counts[type]; }
    void Remove(EItemType type) { --_counts[type]; }
    void Clear() { _counts.clear(); }

    int Of(EItemType type) const {
        const auto found = _counts.find(type);
        return found == _counts.end() ? 0 : found->second;
    }

private:
    std::map<EItemType, int> _counts;
};

}  // namespace yumbo
