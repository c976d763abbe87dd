/*
 * Builds the win popup and the clip that brings in its stars. Every star is an empty socket with a
 * hidden lit star inside; the screen activates the earned ones, and the clip then animates them
 * one by one. The invite bar is built apart from the frame and starts hidden.
 */
#include "board/data/LevelData.h"
#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/popups/win/InviteScreen.h"
#include "gameflow/popups/win/LevelCompletedScreen.h"
#include "look/Text.h"

namespace yumbo {

using namespace look;

namespace {

constexpr Color kScoreInk = Color::Hex(0x891b17);

// Only the lit part goes into `earned`, so the socket stays visible for a star that was missed.
// Its picture comes first, because StarsClip animates Child(0) and leaves the sparkles alone.
Element Star(float size, Vec2 place, float degrees, std::vector<Ref<Node>>& earned) {
    const Element lit = Stack(Picture("ui/star").Cover(), Sparkles(14, 190)).Cover().Hidden().Into(earned);
    return Picture("ui/star_empty").Size(size).On(Middle, place).Rotated(degrees).Add(lit);
}

// One after another, the earned stars slam into their sockets.
Clip StarsClip(const std::vector<Ref<Node>>& stars) {
    // Indexed by star without a bounds check, so there must be a sound for each star.
    constexpr std::array kSounds{EClipName::StarsInGame1, EClipName::StarsInGame2, EClipName::StarsInGame3};
    Clip clip("Stars");
    for (size_t i = 0; i < stars.size(); ++i) {
        Node& star = *stars[i];
        // The stars start at 0, 0.32 and 0.64 seconds and land 0.2 later, so each has landed
        // before the next sets off.
        const float start = 0.32f * static_cast<float>(i);
        const float landing = start + 0.2f;
        clip.FadeIn(star.Child(0), start, 0.1f)
            .Scale(star.Child(0), {{start, 2.6f}, {landing, 0.9f, Ease::InQuad}, {landing + 0.14f, 1}})
            .Event(landing, Bind(star, [&star, sound = kSounds[i]] {
                       // The clip covers all the stars; this keeps unearned ones from sparkling
                       // and sounding.
                       if (!star.ActiveSelf()) return;
                       star.GetInChildren<ParticleSystem>()->Play();
                       PlaySound(sound);
                   }));
    }
    return clip;
}

}  // namespace

void LayOut(LevelCompletedScreen& screen) {
    // Creation order is lighting order: a single earned star fills the left socket, the middle one
    // comes second.
    const Element stars = Stack(Rays(440), Star(228, {-244, -34}, 14, screen._stars),
                                Star(300, {0, 14}, 0, screen._stars), Star(228, {244, -34}, -14, screen._stars))
                              .Named("Stars")
                              .Size(720, 320);
    const Element score =
        Column(Caption("Score").FontSize(52), Number().Tint(kScoreInk).Into(screen._scoreText)).Gap(0);
    const Element goal =
        Picture().Size(104).Into(screen._objectiveImages).Add(Picture("ui/tick").Size(60).On(BottomRight, {-10, 12}));
    // Each copy of the goal adds its own image to _objectiveImages, giving one slot for every
    // possible goal index.
    const Element goals = Slot(Row(std::vector(LevelData::MAX_OBJECTIVES, goal)).Gap(36).Hug()).Pad(44, 22);

    screen.Frame(
        {.onClose = Bind(screen, &LevelCompletedScreen::OnCloseButtonClick), .silentBackKey = true},
        Column(stars, score, goals).Gap(kSmallGap),
        Button(Primary, "Continue", Bind(screen, &LevelCompletedScreen::OnContinueButtonClick)).MinSize(520, 0));
    // Has to follow Frame, which fills _stars; before that the clip would be made from an empty
    // list.
    screen._starsAnimation = screen.GetNode().FindDeep("Stars")->Add<Animation>().AddClip(StarsClip(screen._stars));
    Build(screen.GetNode(), Widget<InviteScreen>("InviteBar").Hidden().Into(screen._inviteScreen));
}

}  // namespace yumbo
