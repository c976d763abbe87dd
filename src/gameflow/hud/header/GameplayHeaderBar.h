// The strip above the board: moves, goals and score. Each piece follows the level's events by itself.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yumbo {

class Animation;
class GoalPanel;
class ScorePanel;
namespace look {
class Text;
}

class GameplayHeaderBar final : public Component {
public:
    void Initialization();

    // All in the world.
    Vec2 MoveCountPosition() const;
    Vec2 GoalPanelArrowPosition() const;
    Vec2 GetGoalWordPosition(int goalIndex) const;
    // Wherever the goal panel stands.
    float GoalCountTextSize() const;
    // The moves', the goals' and the score's, wherever the goal panel stands.
    std::vector<Rect> CardRects() const;

    void SetGoalPanelOnBlackPanel(Node& blackPanel);
    void SetGoalPanelNormal();

private:
    friend void LayOut(GameplayHeaderBar& bar);

    static constexpr const char* kShakeClip = "ShakeHeaderBar";
    static constexpr const char* kAlarmOutClip = "RemainMoveBoardOut";

    void Activate();
    void Deactivate();
    void MoveCountUpdate(int moves);
    void RemainMoveIsCritical();
    void ShakeTheHeader();

    Ref<Animation> _animation;
    Ref<Node> _background;  // with all that stands on it
    Ref<Node> _movesCard;
    Ref<look::Text> _moveCountText;
    Ref<GoalPanel> _goalPanel;
    Ref<Node> _goalPanelHome;
    Ref<ScorePanel> _scorePanel;
    Ref<Animation> _remainMoveAlarm;
};

}  // namespace yumbo
