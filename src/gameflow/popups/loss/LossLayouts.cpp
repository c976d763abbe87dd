/*
 * Declares what the popups around a lost level look like and binds the built nodes to the members
 * that their screens write to later. Bindings to a vector are appended in the order of building,
 * and the screens address them by index, so the order of elements here is part of the contract.
 * Where a popup has alternatives, they are all built at once and the screen's code switches them
 * on and off.
 */
#include "board/data/LevelData.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/popups/common/PopupElements.h"
#include "gameflow/popups/loss/OutOfMoveScreen.h"
#include "gameflow/popups/loss/QuitInGameScreen.h"
#include "gameflow/popups/loss/RetryQuitScreen.h"
#include "gameflow/popups/loss/SurrenderWarning.h"
#include "gameflow/popups/loss/TryAgainScreen.h"
#include "look/Motions.h"
#include "look/Text.h"

namespace yumbo {

using namespace look;

namespace {

// The number of rows built for event points. SurrenderWarning hides the rows it has no points for,
// and a seventh kind would find no row.
constexpr int kEventPointKinds = 6;

// The extra moves, with the first `boostCount` boosts beneath them.
Element Offer(int boostCount, std::vector<Ref<Node>>& doubleMarks) {
    std::vector<Element> boosts;
    // Relies on the boosts being numbered from 0 without gaps: a count of 2 shows the boosts with
    // values 0 and 1.
    for (int i = 0; i < boostCount; ++i) {
        // The marks of all offers end up in one list, since the screen switches them together.
        // With three boosts the four offers add 0 + 1 + 2 + 3 = 6 marks.
        boosts.push_back(BoostPicture(static_cast<EBoostType>(i))
                             .Size(130)
                             .Add(Badge(Digits("×2")).On(BottomRight, {-6, 10}).Into(doubleMarks)));
    }
    const Element moves = Picture("popups/extra_moves").Add(Outlined(Digits("+5")).FontSize(130).On(Middle, {0, 8}));
    // Without boosts there is no slot at all, rather than an empty one with a lone plus sign.
    return Column(Showpiece(moves, 350),
                  boosts.empty() ? Element() : Slot(Row(Heading(Shown("+")), boosts).Gap(32).Hug()).Pad(40, 18));
}

}  // namespace

void LayOut(AchievementUI& row) {
    BuildOn(row.GetNode(),
            Column(Picture().Size(100).Into(row._image), Label().Into(row._achievementCount)).Gap(0).Hug());
}

void LayOut(SurrenderWarning& warning) {
    // One description is copied six times, and each copy adds its own row to the list when built.
    // Index 0 is thus the first row on the card.
    const std::vector points(kEventPointKinds, Widget<AchievementUI>("Points").Into(warning._achievementUIs));
    // Both pictures are built in the same column. ShowCrownAchievement leaves one of them active,
    // depending on the streak.
    BuildOn(warning.GetNode(), Column(Picture("popups/falling_crown").Size(300).Into(warning._crownRushImage),
                                      Picture("mascot/worried").Size(300).Into(warning._withoutCrownRushGO),
                                      Row(points).Gap(16), Paragraph().Tint(kWarningInk).Into(warning._achievementText))
                                   .Gap(kSmallGap));
}

void LayOut(OutOfMoveScreen& screen) {
    std::vector<Element> offers;
    // The bound is inclusive, because the first offer has no boosts. An index into _items
    // therefore equals the number of boosts that the offer shows.
    for (int boosts = 0; boosts <= BOOST_TYPE_COUNT; ++boosts)
        offers.push_back(Offer(boosts, screen._number2).Into(screen._items));
    // ShowNumber2 takes index 0 for the plain words and index 1 for the doubled ones, so these two
    // paragraphs must keep their order.
    const Element offer = Column(offers, Paragraph("MoreMovesOffer").Into(screen._textDetailNumber),
                                 Paragraph("MoreMovesDoubleOffer").Into(screen._textDetailNumber));
    // The warning takes the offer's place on the card.
    const Element body = Column(offer.Named("Offer"), Widget<SurrenderWarning>("Warning").Into(screen._warning))
                             .Do([&screen](Node& node) {
                                 // The clips address their targets by the names given above, so a
                                 // renamed element must be renamed here too. One clip hides the
                                 // offer at time 0 to make room for the warning. The idle clip
                                 // switches it on again, which a second visit needs after a first
                                 // one that ended on the warning.
                                 screen._animationCrownRush =
                                     node.Add<Animation>()
                                         .AddClip(Clip(OutOfMoveScreen::NAME_ANIMATION_IDLECROWNRUSH)
                                                      .Show("Offer", {{0, true}})
                                                      .PopIn("Offer", 0.1f))
                                         .AddClip(Clip(OutOfMoveScreen::NAME_ANIMATION_CROWNRUSH)
                                                      .Show("Offer", {{0, false}})
                                                      .PopIn("Warning")
                                                      .Shake("Warning", 0.3f, 0.4f, 3));
                             });

    // The close button does not always close: with something at stake, its first press brings up
    // the warning. ResetScript may replace the title given here.
    screen.Frame({.title = "MovesFinished", .onClose = Bind(screen, &OutOfMoveScreen::ClickedEndGameButton)}, body,
                 PurchaseButton("PlayOn", Price().Into(screen._lableCoin),
                                Bind(screen, &OutOfMoveScreen::ClickedKeepPlayingButton)));
}

void LayOut(TryAgainScreen& screen) {
    // The mark is a child of the goal's picture, so hiding a goal hides its mark as well. Being
    // copied along with the picture, it also gets the same index in _tickImage as the goal has in
    // _goalsImage.
    const Element mark =
        Picture().Size(72).On(BottomRight, {-12, 14}).Into(screen._tickImage).With<Appear>(0.35f, 2.0f);
    const std::vector goals(LevelData::MAX_OBJECTIVES, Picture().Size(128).Into(screen._goalsImage).Add(mark));
    // No title is given, because OnEnter writes the level or the league into it.
    screen.Frame(
        {.onClose = Bind(screen, &TryAgainScreen::OnCloseScreen)},
        Column(Picture("mascot/sad").Size(340), Heading("LevelFailed"), Slot(Row(goals).Gap(36).Hug()).Pad(44, 28)),
        Button(Primary, "TryAgain", Bind(screen, &TryAgainScreen::OnTryAgain)).MinSize(520, 0));
}

void LayOut(QuitInGameScreen& screen) {
    // Two bindings are nested here: _quitPicture is the heart alone, whose sprite changes, and
    // _quitGameImage is the whole showpiece, so that switching it off takes the rays away too.
    screen.Frame(
        {.title = "QuitLevelTitle", .onClose = Bind(screen, &QuitInGameScreen::OnCloseScreen)},
        Column(Showpiece(Picture("ui/broken_heart").Into(screen._quitPicture), 340).Into(screen._quitGameImage),
               Widget<SurrenderWarning>("Warning").Into(screen._warning),
               Paragraph("YouWillLoseALife").Into(screen._lifeWarning)),
        Button(Danger, "Quit", Bind(screen, &QuitInGameScreen::OnQuit)).MinSize(520, 0));
}

void LayOut(RetryQuitScreen& screen) {
    // The texts are defaults, which stay wherever Init is given an empty one. The frame gets no
    // close action, so the two buttons and the back key are the ways out.
    screen.Frame(
        {.title = "RetryQuitTitle"},
        Column(Picture("mascot/worried").Size(300), Paragraph("RetryQuitMessage").Into(screen._textMessage)),
        Column(Button(Primary, "TryAgain", Bind(screen, &RetryQuitScreen::OnRetry)).Into(screen._textRetryButton),
               SmallButton(Danger, "Quit", Bind(screen, &RetryQuitScreen::OnClose)).Into(screen._textCloseButton)));
}

}  // namespace yumbo
