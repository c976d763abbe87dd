/*
 * Places a bubble with a button by a tapped team and passes that team's id on when the button is
 * pressed.
 */
#include "social/leaderboard/InfoPopupElement.h"

#include "look/Kit.h"
#include "look/Motions.h"

namespace yumbo {

void LayOut(InfoPopupElement& popup) {
    using namespace look;
    constexpr float kHeight = 480;
    constexpr float kWidth = 560;
    const Element button = SmallButton(Secondary, "TeamInfo", Bind(popup, &InfoPopupElement::OnClick));
    BuildOn(popup.GetNode(), Stack(Bubble(Bottom, button).At(Top).With<Appear>().Into(popup._upperMarker),
                                   Bubble(Top, button).At(Bottom).With<Appear>().Into(popup._lowerMarker))
                                 .Size(kWidth, kHeight)
                                 .On(Middle));
}

void InfoPopupElement::Init(int64_t teamId, Vec2 position) {
    // Compared before Hide, which resets `_teamId`.
    const bool isSecondTap = teamId == _teamId;
    Hide();
    if (isSecondTap) return;
    _teamId = teamId;
    // At y = 200 the lower bubble is used, and at y = 0 or below the upper one.
    const bool isInUpperHalf = position.y > 0;
    _upperMarker->SetActive(!isInUpperHalf);
    _lowerMarker->SetActive(isInUpperHalf);
    GetNode().SetActive(true);
    // Only the height follows the tap; the bubble stays centred across.
    ui::RectOf(GetNode()).SetAnchoredPosition({0, GetNode().Parent()->ToLocal(position).y});
}

void InfoPopupElement::Hide() {
    _teamId = kNoTeam;
    GetNode().SetActive(false);
}

void InfoPopupElement::OnClick() {
    // Hide has to come second, because it replaces the id with kNoTeam.
    _buttonClick(_teamId);
    Hide();
}

}  // namespace yumbo
