/*
 * Builds a chest's button as two faces in the same place, one with a progress bar and one that
 * says the chest can be opened. Each face has its own tap handler, and ShowReady shows one and
 * hides the other. LayOut has to run first, as it sets the references that ShowReady uses.
 */
#include "menu/chests/ChestWidget.h"

#include "engine/ui/Slider.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"
#include "market/chests/ChestFigure.h"

namespace yumbo {
namespace {

using namespace look;

constexpr Vec2 kWidgetSize{kChestWidgetWidth, kChestWidgetHeight};
constexpr float kChestSize = 220;
constexpr Vec2 kChestShift{0, kChestWidgetRise};
constexpr float kBarHeight = 56;
// Of the caption's side of the bar, past its own margin, that the progress's round end takes.
constexpr float kProgressEnd = 32;
constexpr ChestFigure::Pauses kIdlePauses{0.1f, 0.2f, 0.3f};

Element Face(std::string name, Callback<> onTap) {
    return Stack().Named(std::move(name)).Size(kWidgetSize.x, kWidgetSize.y).OnTap(std::move(onTap));
}

// The caption starts after the round end that any progress at all shows, which it would otherwise stand on.
Element Plate(const Tone& tone, const Element& caption) {
    // The gap is 0 so that the spacer alone sets how far the caption is pushed in.
    const Element clearOfTheEnd = Row(Space(kProgressEnd), caption.FontSize(36).Grow()).Gap(0);
    return ProgressBar(tone, clearOfTheEnd).Size(kWidgetSize.x, kBarHeight).At(Bottom);
}

}  // namespace

void ChestWidget::LayOut(const std::string& name, const std::string& color) {
    const Element normal = Face(name, Bind(this, &ChestWidget::OnChestClicked))
                               .Add(Picture(ChestSprite(color)).Size(kChestSize).On(Middle, kChestShift),
                                    Plate(Primary, Outlined().Into(_progressText)).Into(_progress));

    const auto fidget = [](Node& node) { node.Require<ChestFigure>().StartScramble(kIdlePauses); };
    // This bar isn't kept in a member as the normal face's is: it is filled once here and stays
    // full.
    const auto fill = [](Node& node) { node.Require<ui::Slider>().SetValue(1); };
    // The prefix keeps the two faces apart by name: "LevelChest" gives "OpenLevelChest".
    const Element ready = Face("Open" + name, Bind(this, &ChestWidget::OnReadyToClaimClicked))
                              .Add(Rays(380, kPaleInk.WithAlpha(0.9f)).On(Middle, kChestShift),
                                   ChestFigure::Make(color, kChestSize).Do(fidget).On(Middle, kChestShift),
                                   Plate(Primary, Outlined("Open")).Do(fill).With<Breathe>(0.06f));

    Build(GetNode(), normal.On(Middle).Into(_normal));
    // Hidden from the start, so that only the normal face shows until ShowReady is called.
    Build(GetNode(), ready.On(Middle).Hidden().Into(_readyToOpen));
}

void ChestWidget::ShowReady(bool isReady) {
    _normal->SetActive(!isReady);
    _readyToOpen->SetActive(isReady);
}

}  // namespace yumbo
