/*
 * Builds the crown screen and fills the references that its code works on. Crowns and boosts are
 * laid out in two rows as wide as the slider, placed by the same stage positions that the slider
 * runs to, so that the handle stops under the crown it lights. The screen finds crowns, glows,
 * effects and arrows by index, so they must be built in stage order. The clips added here are the
 * ones the screen plays by name.
 */
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "events/crown_rush/CrownRushScreen.h"
#include "events/view/EventBanner.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Motions.h"

namespace yumbo {

using namespace look;

namespace {

constexpr float kTrackWidth = 740;
constexpr float kStageWidth = 180;
// One picture for each stage. The length also sets how many stages a row has, so it must not
// exceed that of kStagePositions.
constexpr std::array kCrownSprites{"crown_rush/crown_wood", "crown_rush/crown_silver", "crown_rush/crown_yellow"};

// A row as wide as the slider, with one element centred on each stage's position.
Element AlongTheTrack(const std::function<Element(size_t)>& stageElement) {
    Element row = Row().Gap(0).Width(kTrackWidth).Align(Start);
    float filled = 0;
    for (size_t stage = 0; stage < kCrownSprites.size(); ++stage) {
        // Half a stage width is taken off to centre the element. Stage 0 starts at 0.122 * 740 -
        // 90 = 0.28 and ends at 180.28; stage 1 starts at 248.92, so the space between them is
        // 68.64. Positions closer than 180 / 740 would make that space negative.
        const float start = CrownRushScreen::kStagePositions[stage] * kTrackWidth - kStageWidth / 2;
        row = row.Add(Space(start - filled), stageElement(stage).Width(kStageWidth));
        filled = start + kStageWidth;
    }
    return row;
}

}  // namespace

void LayOut(CrownRushScreen& screen) {
    const auto crown = [&screen](size_t stage) {
        const Element picture = Picture(kCrownSprites[stage]).Size(kStageWidth);
        const Element lit = picture.Do([](Node& node) {
            auto& animation = node.Add<Animation>();
            // The lit crown lands from 1.8 times its size to its normal size in 0.3 s.
            animation.AddClip(
                Clip(CrownRushScreen::FADE_IN_ANIMATION).FadeIn("").Scale("", {{0, 1.8f}, {0.3f, 1, Ease::OutBack}}));
            // The single scale key holds the normal size, and the start of this clip is also what
            // ShowStage samples to reset a crown.
            animation.AddClip(Clip(CrownRushScreen::FADE_OUT_ANIMATION).Scale("", {{0, 1}}).FadeOut("", 0, 0.4f));
        });
        // The faint picture stays in place as the empty slot, while the rays and the lit picture
        // on top of it are switched on by the screen.
        return Stack(Rays(360, kSunshine.WithAlpha(0.8f)).Hidden().Into(screen._crownsGlow), picture.Opacity(0.3f),
                     lit.Into(screen._objectsSlotAnimation))
            .Do([&screen](Node& node) {
                auto& effect = node.Add<Animation>();
                effect.AddClip(Clip("Effect").Pulse("", 0, CrownRushScreen::kEffectSeconds, 1.2f).Shake("", 0.2f));
                screen._crownEffectAnimation.push_back(effect);
            });
    };
    const auto boosts = [&screen](size_t stage) {
        // Starts silver; ShowStage changes the sprite. The element is repeated kArrowsPerStage
        // times in each column, which is the grouping that ShowStage divides by.
        const Element arrow = Picture(CrownRushScreen::kSpritesArrow[0]).Size(56, 30).Into(screen._arrowGroup);
        const Element pair = Row(Picture("rewards/rocket").Size(72), Picture("rewards/bomb").Size(68)).Hug().Gap(0);
        return Column(Column(std::vector(CrownRushScreen::kArrowsPerStage, arrow)).Gap(0),
                      Slot(pair, Label(Digits(fmt::format("x{}", stage + 1)))).Gap(0))
            .Gap(kSmallGap);
    };
    const Element endFill =
        Picture(Gold.SpriteOf("fill")).Size(kStageWidth, 48).Into(screen._endFill).Do([](Node& node) {
            node.Require<ui::Image>().SetScalesToHeight(true);
        });
    // The slider stops at 0.859 for the last crown, so a separate fill at the right end completes
    // the bar once the last stage is reached.
    const Element track =
        ProgressBar(Gold)
            .Width(kTrackWidth)
            .Into(screen._slider)
            .Add(Row(Spacer(), endFill).Cover(Insets::All(6)), Picture("ui/star").Named("Handle").Size(84))
            .Do([](Node& node) { node.Require<ui::Slider>().SetHandle(ui::RectOf(*node.Find("Handle"))); });

    Popup(screen, {.title = "CrownRushTitle", .tone = Special, .ribbon = Danger},
          Column(EventBanner("crown_rush/castle", Picture("mascot/champion").Size(290).At(BottomLeft, {20, -4})),
                 Paragraph("CrownRushDescription").FontSize(42),
                 Column(AlongTheTrack(crown), track, AlongTheTrack(boosts)).Gap(kSmallGap)),
          Button(Primary, "Continue", Bind(screen, &CrownRushScreen::OnContinue)).Into(screen._continueButton));
    screen._animationScreen = screen.GetNode().Add<Animation>();
    // Lasts exactly as long as OnExit waits after playing it.
    screen._animationScreen->AddClip(
        Clip(CrownRushScreen::NAME_ANIMATION).PopOut("Popup", 0, CrownRushScreen::kExitSeconds));
}

void RegisterCrownRush() { RegisterScreen<CrownRushScreen>(CrownRushScreen::NAME_SCREEN, LayOut); }

}  // namespace yumbo
