/*
 * Builds the node trees of the list's cards and of the three episode screens, and registers the
 * screens. A LayOut also stores the nodes it makes in the component's references, which that
 * component's own code later fills, shows and moves, so it has to run before that code does. The
 * two full-page announcements share Stage for their backdrop and scaled column. For
 * EpisodeUnlocked the clips are made here too, and the steps of that screen rely on their names
 * and timings.
 */
#include "engine/anim/Tween.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Lozenge.h"
#include "look/Motions.h"
#include "menu/episodes/EpisodeScrollMap.h"
#include "menu/episodes/EpisodeSection.h"
#include "menu/episodes/EpisodeUnlocked.h"
#include "menu/episodes/LeagueEpisode.h"

namespace yumbo {

using namespace look;

namespace {

// Width over height, shared by the cards and the picture of EpisodeUnlocked. A card 960 wide is
// 600 high, and that picture, at 900, is 562.5.
constexpr float kCardAspect = 1.6f;
// The frame hides the picture's square corners.
constexpr Insets kUnderFrame = Insets::All(20);
constexpr Color kLockedTint = Color::Hex(0x9d97d0);

Element Frame(const Tone& tone) { return Picture("episodes/frame_" + std::string(tone.name)).Cover(); }

Element Plate(const Element& label) {
    return Lozenge("ui/pill", 72, {.size = 42}).Pad({30, 0, 30, 4}).MaxWidth(560).Add(label);
}

// Builds one of a card's two faces and fills in `face`. The background gets its picture later,
// from SetEpisodeData or SetChampion. Both faces cover the whole card, and SetLocked decides which
// of them shows.
Element SectionFace(EpisodeSection::Face& face, const Tone& tone, Color tint) {
    return Element("Face").Cover().Into(face.root).Add(
        Scenery("").Cover(kUnderFrame).Tint(tint).Into(face.background), Frame(tone).Into(face.frame),
        Column(Row(Plate(Label().Into(face.number))).Align(Start), Spacer(), Title().FontSize(72).Into(face.title),
               Plate(Caption().Into(face.levelBound)))
            .Gap(4)
            .Cover(Insets::All(46)));
}

// All `count` pieces leave in one burst. Callers adjust the settings they get back: the title's
// burst is delayed, and the scroll's has paper colours and waits for Play.
ParticleSettings Confetti(int count, Vec2 area) {
    return {.sprites = {Sprite("fx/confetti"), Sprite("fx/star")},
            .burst = count,
            .area = area,
            .lifetime = {1.2f, 2},
            .direction = {20, 160},
            .speed = {400, 1100},
            .gravity = 1000,
            .drag = 1,
            .size = {26, 48},
            .spin = {-240, 240},
            .flutter = 2,
            .colors = {Color::Hex(0xff6fb0), kSunshine, Color::Hex(0x7fd0ff), Color::Hex(0xa8ec6a)}};
}

ParticleSettings Twinkles(Vec2 area) {
    return {.sprites = {Sprite("ui/sparkle")},
            .rate = 9,
            .loop = true,
            .area = area,
            .lifetime = {0.6f, 1.1f},
            .size = {36, 80},
            .endScale = 0.2f,
            .spin = {-90, 90},
            .colors = {Color::White(), kPaleInk},
            .fadeIn = 0.3f};
}

Element Emitter(const ParticleSettings& settings) {
    return Element("Particles").On(Middle).With<ParticleSystem>(settings);
}

Element Dancer(std::string sprite, float degrees) {
    return Picture(std::move(sprite)).Size(230).Rotated(degrees).With<Breathe>(0.05f);
}

// A column in the middle of an opaque screen, scaled down where that is too small.
void Stage(Component& screen, const Element& column) {
    // EpisodeScreen finds this node by the name "Page" and fades it. The veil, scenery and
    // twinkles stand beside it, so they do not fade with the column.
    const Element fit = Element("Page", [](Node& node) { node.Add<ui::FitLayout>(); });
    Screen(screen, Veil(kPageColor), Scenery("ui/page"), Emitter(Twinkles({1100, 1800})),
           fit.Cover().Add(column.Width(1000).Pad(kMargin, 60)));
}

}  // namespace

void LayOut(EpisodeSection& section) {
    // Added to the locked face alone, after its other parts, so it lies over them and goes when
    // that face is switched off.
    const Element lock = Picture("ui/lock").Size(190).On(Middle, {0, 50});
    BuildOn(section.GetNode(), Element("Section")
                                   .FillWidth()
                                   .MaxWidth(960)
                                   .Aspect(kCardAspect)
                                   .Add(SectionFace(section._unlockSection, Secondary, Color::White()),
                                        SectionFace(section._lockSection, Night, kLockedTint).Add(lock)));
}

// The list is empty until EpisodeScrollMap adds its cards through _scrollRect. The button is
// silent because OnClose plays the click itself, for the back key as well.
void LayOut(EpisodeScrollMap& screen) {
    Page(screen, {.title = "EpisodeListTitle"}, ScrollList().Gap(kGap).Into(screen._scrollRect),
         Button(Danger, "Closing", Bind(screen, &EpisodeScreen::OnClose)).Silent().Into(screen._closeButton));
}

void LayOut(LeagueEpisode& screen) {
    Stage(screen,
          Column(Ribbon("PremierLeague", Gold).Width(900),
                 Stack(Rays(1100), Picture("effects/trophy").Height(560).With<Breathe>(0.02f),
                       Dancer("effects/dancer_red", 8).On(BottomLeft, {-70, 100}),
                       Dancer("effects/dancer_blue", -8).On(BottomRight, {70, 100}), Emitter(Twinkles({760, 560}))),
                 Card(Paragraph(LeagueEpisode::LEAGUE_MESSAGE_TEXT).FontSize(kHeadingSize),
                      Paragraph(LeagueEpisode::LEAGUE_Context_TEXT).Tint(kSoftInk))
                     .Pad(48),
                 Button(Primary, "Continue", Bind(screen, &EpisodeScreen::OnClose)).Silent().Into(screen._closeButton))
              .Gap(56)
              .With<Appear>());
}

void LayOut(EpisodeUnlocked& screen) {
    constexpr Vec2 kPictureSize{900, 900 / kCardAspect};
    constexpr float kUnrollSeconds = 0.6f;

    // The ribbon swells to 1.15 at 0.4 seconds and settles at 1 at 0.6, still 420 away from its
    // final place. The burst goes off at that spot and moment, and ShowTitleDance delays its sound
    // by the same 0.6, so these times must change together.
    ParticleSettings titleBurst = Confetti(50, {600, 60});
    titleBurst.delay = 0.6f;
    const Element title =
        Stack(Emitter(titleBurst).On(Middle, {0, -420}), Ribbon("NewEpisode").Width(900)).Cover().Do([](Node& node) {
            node.Add<Animation>().AddClip(Clip(EpisodeUnlocked::TITLE_DANCE_ANIMATION_NAME)
                                              .Scale("Ribbon", {{0, 0}, {0.4f, 1.15f, Ease::OutBack}, {0.6f, 1}})
                                              .Move("Ribbon", {{0, {0, -420}}, {0.6f, {0, -420}}, {1.2f, {0, 0}}})
                                              .Shake("Ribbon", 0.45f, 0.6f, 7));
        });
    // The rays come first and are larger than the picture, so they show around it from behind. The
    // twinkles' area is 1.15 times the picture, 1035 wide, and reaches past its edges.
    const Element picture =
        Element("Episode")
            .Size(kPictureSize.x, kPictureSize.y)
            .Into(screen._middleContent)
            .Add(Picture("ui/rays").Size(1500).Tint(kSunshine.WithAlpha(0.45f)).On(Middle).Into(screen._glowLight),
                 Scenery("").Cover(kUnderFrame).Into(screen._episodeBackground), Frame(Gold),
                 Dancer("effects/dancer_green", 10).On(BottomLeft, {70, 70}),
                 Dancer("effects/dancer_red", -10).On(BottomRight, {-70, 70}),
                 Emitter(Twinkles(kPictureSize * 1.15f)).Into(screen._bordeParticle));

    // This burst must not start by itself: its node is on from the beginning, and ShowScrollRollIn
    // plays it when the scroll comes in.
    ParticleSettings paper = Confetti(30, {700, 80});
    paper.playOnEnable = false;
    paper.colors = {Color::White(), kPaleInk};
    const Element scroll = Picture("episodes/scroll")
                               .SetUp([](Node& node) { node.Add<Surface>(Lettering{.onLight = true, .size = 84}); })
                               .Into(screen._letterImage)
                               .Add(Label().Cover({100, 50, 100, 50}).With<TM_WaveScale>().Into(screen._textWave),
                                    Emitter(paper).Into(screen._tornPaperParitcle));
    // The screen hides and pops in the button's parent, not the button. It therefore needs the
    // Stack of its own below: directly in the column, its parent would be the column with
    // everything in it.
    const Element button =
        Button(Primary, "Continue", Bind(screen, &EpisodeScreen::OnClose)).Silent().Into(screen._closeButton);

    // The title has a place of its own, which it keeps while it is off.
    Stage(screen, Column(picture, scroll, Stack(button),
                         Element("Title").Size(900, 170).On(Top, {0, -130}).Add(title.Into(screen._titleAnimation)))
                      .Gap(70)
                      .Do([](Node& node) { ui::RectOf(node).EditSizing().padding.top = 300; }));

    // The clip starts this tween through an event at time 0. Both the tween and the clip's slide
    // take kUnrollSeconds, so they end together.
    const auto unroll = [&screen] {
        Tween::Value(0, 1, kUnrollSeconds, Bind(screen._letterImage, &ui::Image::SetFillAmount));
    };
    // Has to follow Stage, which fills the references used here. The particles come on at 0.5
    // seconds, as the picture ends its pop, and ShowBordeIn delays its sound to match.
    screen._bordeAnimation =
        screen.GetNode()
            .Add<Animation>()
            .AddClip(Clip(EpisodeUnlocked::SHOW_BORDER_ANIMATION_NAME)
                         .PopIn(screen._middleContent, 0, 0.5f)
                         .Rotate(screen._middleContent, {{0, -14}, {0.5f, 0, Ease::OutBack}})
                         .Show(screen._glowLight, {{0, true}})
                         .FadeIn(screen._glowLight, 0.3f, 0.4f)
                         .Show(screen._bordeParticle, {{0, false}, {0.5f, true}}))
            .AddClip(Clip(EpisodeUnlocked::SCROLL_ROLL_ANIMATION_NAME)
                         .Event(0, Bind(screen, unroll))
                         .SlideIn(screen._letterImage, {0, -50}, 0, kUnrollSeconds))
            .AddClip(Clip(EpisodeUnlocked::SHOW_BUTTON_ANIMATION_NAME).PopIn(*screen._closeButton->GetNode().Parent()));
}

// The screen's type picks the LayOut overload. EpisodeSection is not registered, being no screen:
// EpisodeScrollMap lays out each card as it adds it.
void RegisterEpisodeScreens() {
    RegisterScreen<EpisodeScrollMap>(EpisodeScrollMap::SCREEN_NAME, LayOut);
    RegisterScreen<EpisodeUnlocked>(EpisodeUnlocked::SCREEN_NAME, LayOut);
    RegisterScreen<LeagueEpisode>(LeagueEpisode::LEAGUE_SCREEN_NAME, LayOut);
}

}  // namespace yumbo
