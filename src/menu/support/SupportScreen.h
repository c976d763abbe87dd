// The contact form. It takes the place of the settings screen, and gives it back when the player leaves without
// sending; a message that has gone, or cannot go, closes both.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "framework/HttpStatusCode.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class FormField;

class SupportScreen final : public MenuPopup {
public:
    static constexpr const char* NAME_SCREEN = "SupportScreen";

    // Looser than the form's own check: an at-sign, and a dot in the piece after it.
    static bool IsEmailString(std::string_view text);

    SupportScreen() : MenuPopup(kSlowExitSeconds) {}

    Task<> OnEnter() override;

private:
    friend void LayOut(SupportScreen& screen);

    void OnSend();
    Task<> OnFeedbackSuccess();
    Task<> OnFeedbackFaild(HttpStatusCode statusCode);
    void OnClose();
    Task<> CloseWithSettings();
    void SetInteractable(bool interactable);

    std::vector<Ref<ui::Button>> _buttons;
    Ref<FormField> _emailInput;
    Ref<FormField> _messageInput;
    bool _keepsText = false;  // through the entry that follows a failure which the player can retry
};

}  // namespace yumbo
