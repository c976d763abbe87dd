/*
 * Builds the three-step explanation sheet and the clip that brings its parts in one after another.
 * Sheet and clip are tied only by node names, so a part renamed in one place must be renamed in
 * the other.
 */
#include "events/view/HowToPlayLayout.h"

#include "look/Kit.h"
#include "look/Motions.h"

namespace yumbo {
namespace {

using namespace look;

constexpr float kSheetWidth = 900;
// In order of entrance; each name must match one given in HowToPlay below.
constexpr const char* kPartsInOrder[] = {"Step1", "Arrow1", "Step2", "Arrow2", "Step3"};
constexpr const char* kSheetVeil = "SheetVeil";

Element StepRow(const HowToPlayStep& step, bool pictureFirst) {
    const Element picture = Stack(Rays(420), step.picture).Size(380, 290);
    const Element caption = Paragraph(step.caption).FontSize(kHeadingSize).Grow();
    // Steps one and three have the picture first and step two the caption, so the pictures zigzag
    // down the sheet.
    return pictureFirst ? Row(picture, caption) : Row(caption, picture);
}

}  // namespace

Element HowToPlay(const std::array<HowToPlayStep, 3>& steps, Words description, Callback<> onTap) {
    return HowToPlay(steps, Paragraph(description).FontSize(44), onTap);
}

Element HowToPlay(const std::array<HowToPlayStep, 3>& steps, const Element& note, Callback<> onTap) {
    const Element arrow = Picture("ui/pointer").Size(84);
    const Element sheet =
        Column(Ribbon("HowToPlay", Special), StepRow(steps[0], true).Named("Step1"), arrow.Named("Arrow1"),
               StepRow(steps[1], false).Named("Step2"), arrow.Named("Arrow2"), StepRow(steps[2], true).Named("Step3"),
               Space(kGap), Card(note), Space(kGap), Label("TapToContinue").Tint(kPaleInk).With<Breathe>())
            .Named("Popup")
            .Width(kSheetWidth)
            .Gap(kSmallGap)
            .With<Appear>();
    const Element fit = Element("Fit", [](Node& node) { node.Add<ui::FitLayout>(); }).Add(Stack(sheet).Pad(kMargin));
    // The sheet hides the event's screen below it, whose headings and texts would otherwise read through its steps.
    return Stack(Veil(kBackdrop.WithAlpha(1)).Named(kSheetVeil), fit.Cover().IgnoresTaps(),
                 Stack().Named("TapToContinue").Cover().OnTap(onTap))
        .Cover();
}

Clip HowToPlayClip(std::string name) {
    constexpr float kStagger = 0.22f;
    Clip clip(std::move(name));
    clip.FadeIn(kSheetVeil, 0, 0.2f);
    float at = 0.1f;
    // Each part starts kStagger after the one before: 0.1, 0.32, 0.54, 0.76 and 0.98 seconds.
    // kHowToPlaySeconds, 1.3, has to outlast the last entrance, so it must grow with a longer
    // stagger or more parts.
    for (const char* part : kPartsInOrder) clip.PopIn(part, std::exchange(at, at + kStagger));
    return clip;
}

Element WonLevelPicture() { return Picture("events/won_level"); }

}  // namespace yumbo
