/*
 * Frames a popup and switches its buttons on and off together. Only the buttons in _buttons are
 * switched, and BuildPopup puts the close button there. A derived layout adds its own, or they
 * stay live while the popup closes.
 */
#include "social/common/SocialPopup.h"

#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"

namespace yumbo {

Task<> SocialPopup::OnAreaEnter() {
    SetInteractable(true);
    co_return;
}

void SocialPopup::BuildPopup(look::PopupOptions options, const look::Element& body, const look::Element& footer) {
    Ref<Node> closeButton;
    options.onClose = Bind(this, &SocialPopup::OnClose);
    // OnClose plays the click, so the kit stays silent.
    options.silentClose = true;
    options.closeButton = &closeButton;
    look::Popup(*this, options, body, footer);
    _buttons.emplace_back(closeButton->Require<ui::Button>());
}

void SocialPopup::OnClose() {
    PlaySound(EClipName::CloseClick);
    Close();
}

Task<> SocialPopup::OnAreaClosing() {
    SetInteractable(false);
    co_return;
}

void SocialPopup::SetInteractable(bool interactable) {
    for (const auto& button : _buttons) button->SetInteractable(interactable);
}

}  // namespace yumbo
