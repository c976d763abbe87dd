/*
 * Passes control along a shared chain of steps, each continuation calling Start for the next one.
 */
#include "framework/utility/SequenceManager.h"

namespace yumbo {

SequenceManager& SequenceManager::AddSequence(Step step) {
    _chain->actions.push_back(std::move(step));
    return *this;
}

SequenceManager& SequenceManager::OnComplete(Callback<> action) {
    _chain->onComplete = std::move(action);
    return *this;
}

void SequenceManager::Start() const {
    if (_chain->next == _chain->actions.size()) return _chain->onComplete();
    // The index moves on before the step runs, because a step may call its continuation at once
    // and would otherwise start itself again.
    _chain->actions[_chain->next++](Unowned([manager = *this] { manager.Start(); }));
}

}  // namespace yumbo
