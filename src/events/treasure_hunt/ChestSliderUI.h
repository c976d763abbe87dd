// One stage on the treasure hunt's screen: its gauge and its chest.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "events/treasure_hunt/TreasureHuntData.h"
#include "look/Element.h"

namespace yumbo {

class ParticleSystem;
namespace look {
class Text;
}
namespace ui {
class Image;
class Slider;
}  // namespace ui

class ChestSliderUI final : public Component {
public:
    static ChestSliderUI& Make(Node& parent, const TreasureHuntStage& stage);

    Node& Chest() const;
    void SetChestStatus(bool isOpen);
    void SetSliderValue(float value);
    Tween SliderMove(int value, float seconds);
    void PlayParticle();

private:
    std::string _color;
    int _target = 0;
    Ref<ui::Image> _chest;
    Ref<Node> _tick;
    Ref<ui::Slider> _chestSlider;
    Ref<look::Text> _countText;
    Ref<ParticleSystem> _chestParticle;
};

}  // namespace yumbo
