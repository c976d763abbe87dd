// The level's goals in the header. Its counts trail the real ones: they drop as the collected items land.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yumbo {

class GoalElement;
class Objective;

class GoalPanel final : public Component {
public:
    void Initialization();

    // Both in the world.
    Vec2 ArrowPosition() const;
    Vec2 operator[](int goalIndex) const;

private:
    friend void LayOut(GoalPanel& panel);

    void ResetGoalPanel();
    void SetObjective(Objective* objective);
    void UpdateGoal(int index, int amount);

    std::vector<Ref<GoalElement>> _goalElement;
    Ref<Node> _arrowRect;
    std::vector<int> _objectivesCount;  // as shown, one for each goal set so far
};

}  // namespace yumbo
