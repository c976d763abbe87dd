/*
 * Builds the popup's widgets and fills the references that the screen's other methods use, so it
 * has to run before `Init`. The title and description get no text here, because `Onlocalize`
 * writes them.
 */
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"
#include "market/chests/ChestBoxScreen.h"

namespace yumbo {

void ChestBoxScreen::LayOut(ChestBoxScreen& screen) {
    using namespace look;
    const auto hint = [](RewardType kind, Vec2 side, Vec2 shift, float degrees) {
        return Picture(RewardSprite(kind)).Size(130).On(side, shift).Rotated(degrees);
    };
    // The middle picture is given no sprite, since `Init` picks one by the kind of chest. The four
    // around it are fixed hints, not the chest's real contents.
    const Element chest =
        Stack(Rays(500), hint(RewardType::Coin, Left, {-70, -70}, 8), hint(RewardType::Rocket, Left, {-50, 90}, 50),
              hint(RewardType::Hammer, Right, {60, 90}, 0), hint(RewardType::Bomb, Right, {70, -70}, -8),
              Picture().Size(380).With<Breathe>().Into(screen._imageChest))
            .Pad(0, kGap);
    Popup(screen, {.onClose = Bind(screen, &ChestBoxScreen::OnCancelButtonClick), .titleLabel = &screen._titleText},
          Column(chest, Paragraph().Into(screen._discriptionText)),
          Button(Primary, "Continue", Bind(screen, &ChestBoxScreen::OnContinueButton)));

    // `OnExit` plays the clip by this same constant.
    screen._animationScreen = screen.GetNode().Add<Animation>().AddClip(Clip(NAME_ANIMATION).PopOut("Popup"));
}

}  // namespace yumbo
