/*
 * Tracks how many more items may be made for each goal, indexed by goal number, with a separate
 * tally for cake pockets.
 */
#include "board/generation/GoalLimits.h"

#include "board/api/EItemType.h"
#include "board/api/IObjective.h"

namespace yumbo {

void GoalLimits::SetObjectiveLimitation(const IObjective& objective) {
    const EItemType type = objective.GetItem().ItemType();
    if (type == EItemType::CakePocket) _cakePocketLimit = objective.RemainCount();

    // Goals may arrive in any order: index 4 grows the list to 5, and slots not yet set mean no
    // limit.
    if (objective.Index() >= std::ssize(_limitItems)) _limitItems.resize(objective.Index() + 1);
    if (type != EItemType::Bead && type != EItemType::Bubble) _limitItems[objective.Index()] = objective.RemainCount();
}

void GoalLimits::DecreaseLimitCount(int goalIndex) {
    if (IsLimited(goalIndex) && *_limitItems[goalIndex] > 0) --*_limitItems[goalIndex];
}

// A slot without a limit is never reached; only a limit used down to 0 is.
bool GoalLimits::IsReached(int goalIndex) const { return IsLimited(goalIndex) && *_limitItems[goalIndex] == 0; }

void GoalLimits::ConsumeCakePocket() {
    if (_cakePocketLimit > 0) --_cakePocketLimit;
}

bool GoalLimits::IsLimited(int goalIndex) const {
    return goalIndex >= 0 && goalIndex < std::ssize(_limitItems) && _limitItems[goalIndex];
}

}  // namespace yumbo
