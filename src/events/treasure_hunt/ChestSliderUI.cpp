/*
 * Builds a stage's row and changes what it shows. Make fixes the chest's colour and the target;
 * the other methods then move the gauge, swap the pictures and play the burst. Whether a chest is
 * open is the caller's decision, not worked out here from the gauge.
 */
#include "events/treasure_hunt/ChestSliderUI.h"

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "look/Kit.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"
#include "market/rewards/StarBurst.h"

namespace yumbo {

using namespace look;

ChestSliderUI& ChestSliderUI::Make(Node& parent, const TreasureHuntStage& stage) {
    Node& node = Build(parent, Element("Stage"));
    auto& row = node.Add<ChestSliderUI>();
    row._color = ChestColor(stage.ChestType);
    row._target = stage.StagePoint;
    const Element chest =
        Stack(Picture().Size(170).Into(row._chest), Picture("ui/tick").Size(64).At(BottomRight).Into(row._tick),
              StarBurst().Into(row._chestParticle));
    BuildOn(node, Row(Picture("treasure_hunt/compass").Size(92),
                      ProgressBar(Gold, Label().Into(row._countText)).Height(72).Grow().Into(row._chestSlider),
                      chest.Size(170, 150))
                      .Gap(kSmallGap));
    // The range comes before any value, since SetSliderValue reads the value back from the slider.
    row._chestSlider->SetRange(0, static_cast<float>(row._target));
    return row;
}

Node& ChestSliderUI::Chest() const { return _chest->GetNode(); }

void ChestSliderUI::SetChestStatus(bool isOpen) {
    _chest->SetSprite(isOpen ? OpenChestSprite(_color) : ChestSprite(_color));
    _tick->SetActive(isOpen);
    _chestSlider->Fill()->GetNode().Require<ui::Image>().SetSprite((isOpen ? Primary : Gold).SpriteOf("fill"));
}

void ChestSliderUI::SetSliderValue(float value) {
    _chestSlider->SetValue(value);
    // Rounded from the slider's own value, so the text agrees with the gauge: 7.6 with a target of
    // 20 reads 8/20.
    _countText->Set(Digits(fmt::format("{}/{}", std::lround(_chestSlider->Value()), _target)));
}

// Starts from the value now shown and sets each step through SetSliderValue, so the count runs
// along with the gauge.
Tween ChestSliderUI::SliderMove(int value, float seconds) {
    return Tween::Value(_chestSlider->Value(), static_cast<float>(value), seconds,
                        Bind(this, &ChestSliderUI::SetSliderValue));
}

void ChestSliderUI::PlayParticle() { _chestParticle->Play(); }

}  // namespace yumbo
