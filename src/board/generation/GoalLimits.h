// Stops the refill from making more of a goal's item than the goal asks for. There is one limit for each goal, in the
// goals' order; cubes and bubbles are never limited.
#pragma once

#include <optional>
#include <vector>

namespace yumbo {

class IObjective;

class GoalLimits {
public:
    void Clear() { _limitItems.clear(); }
    void SetObjectiveLimitation(const IObjective& objective);

    // Both take a goal's index, or -1 for an item that is no goal.
    void DecreaseLimitCount(int goalIndex);
    bool IsReached(int goalIndex) const;

    bool AllowsCakePocket() const { return _cakePocketLimit > 0; }
    void ConsumeCakePocket();

private:
    bool IsLimited(int goalIndex) const;

    std::vector<std::optional<int>> _limitItems;  // Items that may still be made.
    int _cakePocketLimit = 0;
};

}  // namespace yumbo
