// Walks through the cells of a line or band, one step (a run of equal ids) at a time.
#pragma once

#include <span>
#include <utility>

#include "board/api/IGridManager.h"

namespace yumbo {

class BlastSteps {
public:
    BlastSteps() = default;
    explicit BlastSteps(RemoveableGroups entries) : _entries(std::move(entries)) {}

    const RemoveableGroups& Entries() const { return _entries; }
    int EntryCount() const { return static_cast<int>(_entries.size()); }

    int StepCount() const {
        int count = 0;
        for (size_t start = 0; start < _entries.size(); start = EndOfStep(start)) ++count;
        return count;
    }

    // Empty once every step has been taken.
    std::span<const RemoveableGroup> Next() {
        const size_t start = std::exchange(_removeCounter, EndOfStep(_removeCounter));
        return std::span(_entries).subspan(start, _removeCounter - start);
    }

private:
    size_t EndOfStep(size_t start) const {
        size_t end = start;
        while (end < _entries.size() && _entries[end].id == _entries[start].id) ++end;
        return end;
    }

    RemoveableGroups _entries;
    size_t _removeCounter = 0;
};

}  // namespace yumbo
