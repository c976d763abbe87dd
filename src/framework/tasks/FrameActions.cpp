/*
 * Keeps a list of callbacks that stays usable while it is being run. Removal and clearing mark
 * entries, and Sweep erases them at once when idle or at the end of Run.
 */
#include "framework/tasks/FrameActions.h"

#include <algorithm>

namespace yumbo {

void FrameActions::Add(Callback<> action) {
    // An action that leaves and joins again within a pass keeps its place, or it could run for ever.
    const auto listed = std::ranges::find(_entries, action, &Entry::action);
    if (listed == _entries.end()) {
        _entries.push_back({std::move(action)});
    } else {
        listed->isRemoved = false;
    }
}

void FrameActions::Remove(const Callback<>& action) {
    const auto listed = std::ranges::find(_entries, action, &Entry::action);
    if (listed != _entries.end()) listed->isRemoved = true;
    Sweep();
}

void FrameActions::Clear() {
    for (Entry& entry : _entries) entry.isRemoved = true;
    _isCleared = true;
    Sweep();
}

void FrameActions::Run(Newcomers newcomers) {
    _isRunning = true;
    _isCleared = false;
    const size_t count = _entries.size();
    // If the second of three actions adds a fourth, SamePass reaches it in this pass, while
    // NextPass stops at the old count.
    for (size_t i = 0; !_isCleared && i < (newcomers == Newcomers::SamePass ? _entries.size() : count); ++i) {
        if (!_entries[i].isRemoved) _entries[i].action();
    }
    _isRunning = false;
    Sweep();
}

void FrameActions::Sweep() {
    // Erasing during a pass would shift the indexes and could destroy the running action.
    if (!_isRunning) std::erase_if(_entries, [](const Entry& entry) { return entry.isRemoved || !entry.action; });
}

}  // namespace yumbo
