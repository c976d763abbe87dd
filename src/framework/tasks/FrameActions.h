#pragma once

#include <deque>

#include "engine/core/Callback.h"

namespace yumbo {

// Actions to call once a frame, in the order they were added. An action may add, remove or clear while it runs:
// removed entries are only marked, and are swept out after the pass.
class FrameActions {
public:
    // When an action that is added during a pass runs first.
    enum class Newcomers { NextPass, SamePass };

    // An action that is already listed is not added again.
    void Add(Callback<> action);
    void Remove(const Callback<>& action);
    // Also ends a running pass.
    void Clear();

    void Run(Newcomers newcomers);

private:
    struct Entry {
        Callback<> action;
        bool isRemoved = false;
    };

    void Sweep();

    std::deque<Entry> _entries;  // a deque, so that adding does not move the running action
    bool _isRunning = false;
    bool _isCleared = false;
};

}  // namespace yumbo
