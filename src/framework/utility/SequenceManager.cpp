#include "framework/utility/SequenceManager.h"

#include <utility>

namespace yumbo {

SequenceManager& SequenceManager::AddSequence(Step step) {
    _actions.push_back(std::move(step));
    return *this;
}

SequenceManager& SequenceManager::OnComplete(Callback<> action) {
    _onComplete = std::move(action);
    return *this;
}

void SequenceManager::Start() {
    // Copies are called, because a step may replace the manager that is running it.
    if (std::cmp_less(++_currentActionIndex, _actions.size())) {
        const Step step = _actions[static_cast<size_t>(_currentActionIndex)];
        step(Bind(this, &SequenceManager::Start));
    } else {
        const Callback<> onComplete = _onComplete;
        onComplete();
    }
}

}  // namespace yumbo
