/*
 * Builds the header's nodes and fills the private references that the header's classes use later,
 * so each LayOut must run before its component's Initialization. The bar sets three cards side by
 * side on a band, with the alarm behind it. Clips find their nodes by name, so a name given to an
 * element must match the one in its clip.
 */
#include "board/data/LevelData.h"
#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/hud/header/GameplayHeaderBar.h"
#include "gameflow/hud/header/GoalElement.h"
#include "gameflow/hud/header/GoalPanel.h"
#include "gameflow/hud/header/ScorePanel.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Text.h"

namespace yumbo {

using namespace look;

namespace {

constexpr float kHeaderHeight = 290;
constexpr float kCardHeight = 204;
// The three widths add up to 984; with the two gaps of 18 between the cards the row takes 1020.
constexpr float kMovesWidth = 236;
constexpr float kGoalsWidth = 464;
constexpr float kScoreWidth = 284;
// The band reaches past the screen's edges, so that shaking it opens no gap.
constexpr float kBleed = 30;

Element MovesCard(Ref<Text>& count) {
    return Card(Caption("Moves"), Number().FontSize(104).Height(108).Into(count))
        .Gap(0)
        .Pad({16, 14, 16, 26})
        .Size(kMovesWidth, kCardHeight);
}

// It drops from behind the bar, and switches itself off once it is back there.
Element Alarm(const char* outClip) {
    constexpr Vec2 kHidden{0, 300};
    return Card(Row(Picture("mascot/worried").Size(130), Heading("RemainMoveAlarm").Tint(kWarningInk)).Hug())
        .Named("Alarm")
        .Pad({28, 12, 44, 24})
        .MaxWidth(900)
        .IgnoresTaps()
        .Do([=](Node& node) {
            // Lasts holds the entry clip to 1.8 seconds, which keeps the alarm in view before the
            // queued closing clip takes it away.
            node.Add<Animation>()
                .AddClip(Clip("RemainMoveBoardIn").SlideIn("", kHidden).Shake("", 0.35f, 0.5f, 4).Lasts(1.8f))
                .AddClip(Clip(outClip).SlideOut("", kHidden).Show("", {{0, true}, {0.25f, false}}));
        });
}

}  // namespace

void LayOut(GoalElement& element) {
    const Element goal =
        Stack(Picture().Named("Icon").Cover().Into(element._goalIcon),
              Outlined().FontSize(50).On(BottomRight, {-32, -8}).Into(element._countText),
              Picture("ui/tick").Size(68).On(BottomRight, {-26, -2}).With<Appear>().Hidden().Into(element._checkObject),
              Sparkles(6, 70).Into(element._particle))
            .Size(96);
    BuildOn(element.GetNode(), Stack(goal).Grow());
    // "Icon" is the name given to the picture above; the pulse leaves the count and the tick
    // alone.
    element._animation = element.GetNode().Add<Animation>().AddClip(Clip("Pop").Pulse("Icon", 0, 0.22f, 1.25f));
}

void LayOut(GoalPanel& panel) {
    // The copies all bind to one vector, through which GoalPanel reaches its slots by index. Its
    // length sets how many goals the header can take.
    const std::vector goals(LevelData::MAX_OBJECTIVES, Widget<GoalElement>("Goal").Into(panel._goalElement));
    BuildOn(panel.GetNode(), Card(Row(goals).Gap(0), Element("Arrow").On(Bottom, {0, -70}).Into(panel._arrowRect))
                                 .Pad({20, 8, 24, 34})
                                 .Size(kGoalsWidth, kCardHeight)
                                 .On(Middle));
}

void LayOut(ScorePanel& panel) {
    constexpr float kStarSize = 60;
    std::vector<Element> stars;
    // Taken by reference, so that Into fills the panel's own star entries and not copies.
    for (ScorePanel::StartElement& star : panel._starElement) {
        // At 68 against 60 the lit star covers the empty one beneath it. It stays hidden until its
        // threshold is announced.
        const Element lit = Picture("ui/star").Size(kStarSize + 8).On(Middle).With<Appear>(0.0f, 2.6f);
        stars.push_back(Picture("ui/star_empty")
                            .Size(kStarSize)
                            .On(Left, {0, 3})
                            .Into(star._ropeStar)
                            .Add(lit.Hidden().Into(star._startObject), Sparkles(12, 110).Into(star._particle)));
    }
    // Stars are children of the track, so their anchors are shares of its width: an anchor of
    // 0.475 lies 104.5 along the 220.
    const Element bar = Picture("hud/score_track")
                            .Size(220, 32)
                            .Add(Picture("hud/score_fill").Cover().Into(panel._scoreProgressBar), stars);
    BuildOn(panel.GetNode(), Card(Heading().Into(panel._scoreText), bar)
                                 .Gap(26)
                                 .Pad({20, 8, 24, 44})
                                 .Size(kScoreWidth, kCardHeight)
                                 .On(Middle));
}

void LayOut(GameplayHeaderBar& bar) {
    // The holder has a fixed size, so the row keeps its shape while the goal panel is lifted out,
    // and the panel has a place to return to.
    const auto place = [](float width, const Element& panel) { return Stack(panel).Size(width, kCardHeight); };
    const Element band =
        Row(MovesCard(bar._moveCountText).Into(bar._movesCard),
            place(kGoalsWidth, Widget<GoalPanel>("Goals").Into(bar._goalPanel)).Into(bar._goalPanelHome),
            place(kScoreWidth, Widget<ScorePanel>("Score").Into(bar._scorePanel)))
            .Named("Band")
            .Background(Secondary.SpriteOf("bar"))
            .Gap(18)
            .VAlign(End)
            .Pad({0, 0, 0, 36})
            .Cover({-kBleed, -kBleed, -kBleed, 0})
            .Into(bar._background);
    // The alarm comes before the band, so the band is drawn over it and hides it until it drops.
    BuildOn(bar.GetNode(),
            Stack(Alarm(GameplayHeaderBar::kAlarmOutClip).On(Bottom, {0, -64}).Into(bar._remainMoveAlarm), band)
                .Height(kHeaderHeight)
                .FillWidth()
                .At(Top));
    // The offsets reach 8 sideways and 12 up or down, well within the bleed of 30. The last key is
    // back at zero, so the band ends where it began.
    bar._animation = bar.GetNode().Add<Animation>().AddClip(
        Clip(GameplayHeaderBar::kShakeClip)
            .Move("Band", {{0, {0, 0}}, {0.05f, {-8, 12}}, {0.12f, {7, -9}}, {0.2f, {-4, 5}}, {0.3f, {0, 0}}}));
}

}  // namespace yumbo
