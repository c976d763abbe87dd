/*
 * Builds the level-start popups and their boost tiles. PlayScreen and LeaguePlayScreen share
 * LayOutWith, which creates one PlayScreenBoostSelection widget per boost type; that component has
 * its own LayOut with three stacked looks. StartPlayScreen uses bare tiles with two looks instead
 * and handles their taps itself.
 */
#include "engine/ui/Button.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/hud/PowerUpTexts.h"
#include "gameflow/popups/common/PopupElements.h"
#include "gameflow/popups/start/LevelStartPopup.h"
#include "gameflow/popups/start/PlayScreenBoostSelection.h"
#include "gameflow/popups/start/StartPlayScreen.h"
#include "look/Motions.h"
#include "look/Text.h"
#include "player/api/Unlocks.h"

namespace yumbo {

using namespace look;

namespace {

constexpr Vec2 kTileSize{200, 214};
// Shared by the tick and the count badge, so both sit in the same corner when a tile switches
// looks.
constexpr Vec2 kCornerMark{-22, 30};

Element BoostTile(EBoostType boost, const Tone& tone, const Element& mark) {
    return Stack(BoostPicture(boost).Size(148).On(Middle, {0, 10}), mark).Background(tone.SpriteOf("tile")).Cover();
}

// Starts hidden, because a boost begins unselected.
Element SelectedTile(EBoostType boost) {
    const Element tick = Stack(Picture("ui/tick").Size(56)).Background("ui/knob").Size(80);
    return BoostTile(boost, Primary, tick.On(BottomRight, kCornerMark).With<Appear>()).Hidden();
}

// Only the upper crown with its slot goes into `badges`; switching it off uncovers the rays and
// the breathing crown beneath. ShowCrownRush fades the upper crown through Child(0), so that
// picture has to stay the first child.
Element CrownStep(std::vector<Ref<Node>>& badges) {
    const Element next = Stack(Rays(150), Picture("ui/crown").Size(76).Opacity(0.6f).With<Breathe>(0.1f));
    return Stack(next, Stack(Picture("ui/crown").Size(88)).Background("ui/slot").Cover().Into(badges)).Size(150, 130);
}

}  // namespace

void LayOut(PlayScreenBoostSelection& toggle) {
    const EBoostType boost = toggle._boostType;
    const Element locked = Column(Picture("ui/lock_pale").Size(92), Outlined(Digits(BOOST_UNLOCK_LEVEL)).FontSize(44))
                               .Gap(0)
                               .Pad({0, 10, 0, 26})
                               .Background(Night.SpriteOf("tile"))
                               .Cover();
    const Element count = Badge().On(BottomRight, kCornerMark).Into(toggle._boostCount);
    // The three looks lie on top of each other, and the locked and deselected ones both start
    // active. SetData must run before the tile is seen, to leave just one of them. The tap belongs
    // to the whole stack, so disabling _selectButton blocks it whichever look is showing.
    BuildOn(toggle.GetNode(), Stack(locked.Into(toggle._lockedLook), SelectedTile(boost).Into(toggle._selectedLook),
                                    BoostTile(boost, Secondary, count).Into(toggle._deselectedLook))
                                  .Size(kTileSize.x, kTileSize.y)
                                  .OnTap(Bind(toggle, &PlayScreenBoostSelection::OnBoostButtonClick))
                                  .Into(toggle._selectButton));
}

void LevelStartPopup::LayOutWith(const char* picture) {
    std::vector<Element> boosts;
    // The order matters: SelectBoost uses the boost type as an index into _boosts.
    for (int i = 0; i < BOOST_TYPE_COUNT; ++i)
        boosts.push_back(Widget<PlayScreenBoostSelection>(kBoostTexts[i].id, static_cast<EBoostType>(i)).Into(_boosts));
    // One step is copied three times, and each copy adds its cover to _crownRush, so index 0 is
    // the first crown in the row. The strip stays hidden until ShowCrownRush decides on it.
    const Element crowns = Row(std::vector(3, CrownStep(_crownRush))).Hidden().Into(_crownRushStrip);

    // No title is given, since SetLevelLable writes it on entry.
    Frame({.onClose = Bind(this, &LevelStartPopup::OnCloseButtonClick), .silentBackKey = true},
          Column(Showpiece(Picture(picture), 330), crowns, Paragraph().Into(_textSelectBoosters), Row(boosts).Gap(36)),
          Button(Primary, "GoToPlay", Bind(this, &LevelStartPopup::OnPlayButtonClick)).Named("Play").MinSize(520, 0));
}

void LayOut(PlayScreen& screen) { screen.LayOutWith("mascot/waving"); }

void LayOut(LeaguePlayScreen& screen) {
    screen.LayOutWith("mascot/champion");
    // Comes second because it works on the frame that LayOutWith has just built.
    screen.ReshapeToLeague();
}

void LayOut(StartPlayScreen& screen) {
    std::vector<Element> boosts;
    for (int i = 0; i < BOOST_TYPE_COUNT; ++i) {
        const auto boost = static_cast<EBoostType>(i);
        // Each pass adds one node to both vectors, which keeps their indexes equal to the boost
        // type, as ShowBoost expects. The lambda copies `boost`, because the local is gone by the
        // time of a tap.
        boosts.push_back(Stack(SelectedTile(boost).Into(screen._selectedBoosts),
                               BoostTile(boost, Secondary, {}).Into(screen._unSelectedBoosts))
                             .Named(TextsOf(boost).id)
                             .Size(kTileSize.x, kTileSize.y)
                             .OnTap(Bind(screen, [&screen, boost] { screen.OnBoostSelect(boost); })));
    }
    screen.Frame(
        {.title = "GetReady", .onClose = Bind(screen, &StartPlayScreen::OnCloseScreen), .silentBackKey = true},
        Column(Showpiece(Picture("mascot/waving"), 330), Paragraph("TakeItFromYou"), Row(boosts).Gap(36)),
        Button(Primary, "GoToPlay", Bind(screen, &StartPlayScreen::OnPlayLevel)).Named("Play").MinSize(520, 0));
}

}  // namespace yumbo
