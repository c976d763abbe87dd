/*
 * Gives the popups derived from it a common frame, its motions and a group of buttons that are
 * switched together. Frame must run first, since it fills the Refs and the button list that the
 * other methods use unchecked. Entering then makes the frame and buttons live, closing deadens the
 * buttons, and leaving shuts out the pointer while the clip plays.
 */
#include "gameflow/popups/common/LevelPopup.h"

#include "engine/anim/Animation.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/IUIManagement.h"
#include "look/PressFeedback.h"
#include "look/Skin.h"
#include "look/Text.h"

namespace yumbo {
namespace {

constexpr float kLongestLeavingMotion = 0.4f;

}  // namespace

void LevelPopup::Frame(look::PopupOptions options, const look::Element& body, const look::Element& footer) {
    Ref<Node> closeButton;
    Ref<Node> footerNode;
    options.silentClose = true;
    options.frame = &_frame;
    options.titleLabel = &_title;
    // Without an onClose the Ref stays empty, and no close button joins the list below.
    if (options.onClose) options.closeButton = &closeButton;
    look::Popup(*this, options, body, footer.Into(footerNode));

    for (ui::Button* button : footerNode->GetAllInChildren<ui::Button>()) {
        _buttons.emplace_back(button->GetNode());
        // The buttons go dead after a press only to stop a second one, so they should not look
        // disabled.
        if (auto* skin = button->GetNode().Get<look::Skin>()) skin->SetGreysOut(false);
    }
    if (closeButton) _buttons.push_back(closeButton);

    // The motion is capped, but PlayLeaving still waits the full _leavingSeconds. With 1 second,
    // the slide takes 0.4 and the fade fills its second half, from 0.2 to 0.4.
    const float seconds = std::min(_leavingSeconds, kLongestLeavingMotion);
    _animationScreen =
        GetNode()
            .Add<Animation>()
            .Autoplay(Clip(OPEN_ANIMATION_NAME).SlideIn(_frame, {0, -260}))
            .AddClip(
                Clip(_leavingClip).SlideOut(_frame, {0, -700}, 0, seconds).FadeOut(_frame, seconds / 2, seconds / 2));
}

Task<> LevelPopup::OnAreaEnter() {
    // Shown again before it had gone: it was never switched off, so nothing has brought it back.
    if (_animationScreen->IsPlaying(_leavingClip)) {
        // Switching the node off and on ends the leaving clip and lets the opening clip autoplay
        // again.
        GetNode().SetActive(false);
        GetNode().SetActive(true);
    }
    // Undoes what PlayLeaving set, as the same frame may be shown again.
    ui::RectOf(*_frame).SetIgnoresPointer(false);
    SetButtonInteraction(true);
    co_return;
}

Task<> LevelPopup::PlayLeaving() {
    // Covers the whole frame, including buttons in the body, which are not in _buttons.
    ui::RectOf(*_frame).SetIgnoresPointer(true);
    _animationScreen->Play(_leavingClip);
    co_await Seconds(_leavingSeconds);
}

void LevelPopup::SetButtonInteraction(bool live) {
    _buttonsLive = live;
    for (const auto& button : _buttons) button->Require<ui::Button>().SetInteractable(live);
}

Task<> LevelPopup::OnAreaClosing() {
    SetButtonInteraction(false);
    co_return;
}

void LevelPopup::ReshapeToNormal() { SetTones(look::Secondary, look::Danger); }
void LevelPopup::ReshapeToLeague() { SetTones(look::Special, look::Gold); }

// Works on the finished frame, looking up the ribbon by its node name. Every call sets all three
// parts, so a popup can change between the looks repeatedly. The title takes its outline from the
// ribbon's tone, not the frame's.
void LevelPopup::SetTones(const look::Tone& frame, const look::Tone& ribbon) {
    _frame->Require<ui::Image>().SetSprite(frame.SpriteOf("panel"));
    _frame->Find("Ribbon")->Require<ui::Image>().SetSprite(ribbon.SpriteOf("ribbon"));
    _title->SetOutlineColor(ribbon.outline);
}

}  // namespace yumbo
