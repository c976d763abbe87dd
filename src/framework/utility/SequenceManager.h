#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace yumbo {

// Runs steps one after another. Each step is handed a continuation, and the next begins when that is called. The chain
// lives for as long as a continuation is held, so the manager may be a temporary:
//
//     SequenceManager().AddSequence(Bind(this, &Home::CollectStars)).OnComplete(Bind(this, &Home::Unlock)).Start();
class SequenceManager {
public:
    using Step = Callback<Callback<>>;

    SequenceManager& AddSequence(Step step);
    SequenceManager& OnComplete(Callback<> action);
    // Runs the next step, or the completion action when there is none.
    void Start() const;

private:
    struct Chain {
        std::vector<Step> actions;
        Callback<> onComplete;
        size_t next = 0;
    };

    std::shared_ptr<Chain> _chain = std::make_shared<Chain>();
};

}  // namespace yumbo
