// The base of the social popups: their buttons are off from the moment one closes until it is entered again, and both
// the close button and the back key close it.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "look/Kit.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class SocialPopup : public MenuPopup {
public:
    void OnCancelButtonClick() override { Close(); }

protected:
    static constexpr float kSlowExitSeconds = 0.276f;

    explicit SocialPopup(float exitSeconds = 0.2f) : MenuPopup(exitSeconds) {}

    // For layouts: the kit's popup, with a close button that calls OnClose.
    void BuildPopup(look::PopupOptions options, const look::Element& body, const look::Element& footer = {});

    virtual void OnClose();
    void SetInteractable(bool interactable);

    // Entering brings the buttons to life, and closing deadens them.
    Task<> OnAreaEnter() final;
    Task<> OnAreaClosing() final;

    std::vector<Ref<ui::Button>> _buttons;
};

}  // namespace yumbo
