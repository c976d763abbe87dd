// A single button that logs in to the social network, or out of it. The settings screen has a translated one of its
// own.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace yumbo {

class AuthorizeSocialLoginUI final : public Component {
public:
    AuthorizeSocialLoginUI(ui::Button& button, ui::Label& text) : _button(button), _text(text) {}

private:
    void Start() override;
    void Refresh();
    Task<> OnClick();

    Ref<ui::Button> _button;
    Ref<ui::Label> _text;
};

}  // namespace yumbo
