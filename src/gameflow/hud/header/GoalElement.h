// One slot of the goal panel: the goal's picture and what is left of it, or a tick once it is met.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yumbo {

class Animation;
class IObjective;
class ParticleSystem;
class Sprite;
namespace look {
class Text;
}
namespace ui {
class Image;
}

class GoalElement final : public Component {
public:
    // The objective must outlive the level's last count.
    void SetObjective(const IObjective& objective) { _objective = &objective; }
    // Also shows the slot.
    void SetGoalSprite(const Sprite& sprite);
    void SetGoalCount(int count);
    void PlayEffect();
    Vec2 Position() const;
    // The height of its count's letters, in world units.
    float CountTextSize() const;

private:
    friend void LayOut(GoalElement& element);

    Ref<Animation> _animation;
    Ref<ui::Image> _goalIcon;
    Ref<look::Text> _countText;
    Ref<Node> _checkObject;
    Ref<ParticleSystem> _particle;
    const IObjective* _objective = nullptr;
};

}  // namespace yumbo
