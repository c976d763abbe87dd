/*
 * Builds the contact form, hands its fields and buttons to the screen, and registers it by name.
 */
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "menu/account/FormField.h"
#include "menu/support/SupportScreen.h"

namespace yumbo {

void LayOut(SupportScreen& screen) {
    using namespace look;
    const FieldOptions message{.placeholder = "SupportMessageHint", .limit = 1000, .lines = 5};
    Ref<Node> close;
    // Submitting the email field runs OnSend just as the button does, with the same checks. The
    // close is silent because OnClose plays the sound.
    Popup(screen,
          {.title = "SupportTitle",
           .onClose = Bind(screen, &SupportScreen::OnClose),
           .silentClose = true,
           .closeButton = &close},
          Column(Picture("vignettes/support"),
                 FormField::Email(Submits(screen, &SupportScreen::OnSend)).Into(screen._emailInput),
                 FormField::Make("Message", "SupportMessage", message).Into(screen._messageInput)),
          Button(Primary, "SupportSend", Bind(screen, &SupportScreen::OnSend)).Into(screen._buttons));
    // Joins the send button, so that SetInteractable switches both.
    screen._buttons.emplace_back(close->Require<ui::Button>());
}

void RegisterSupport() { RegisterScreen<SupportScreen>(SupportScreen::NAME_SCREEN, LayOut); }

}  // namespace yumbo
