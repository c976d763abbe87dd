#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace yumbo {

// Runs steps one after another. Each step is handed a continuation, and the next begins when that is called. The
// caller keeps the manager for as long as the chain runs; replacing it abandons the chain.
class SequenceManager : public Object {
public:
    using Step = Callback<Callback<>>;

    SequenceManager& AddSequence(Step step);
    SequenceManager& OnComplete(Callback<> action);
    // Runs the next step, or the completion action when there is none.
    void Start();

private:
    std::vector<Step> _actions;
    Callback<> _onComplete;
    int _currentActionIndex = -1;
};

}  // namespace yumbo
