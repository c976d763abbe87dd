#include "gameflow/tutorial/MessagePanel.h"

#include <utility>

#include "look/Text.h"

namespace yumbo {

void MessagePanel::SetContent(const std::string& textKey, Vec2 position, Callback<> onClick) {
    _context->Set(textKey);
    _continueButton->SetActive(static_cast<bool>(onClick));
    _onClick = std::move(onClick);
    GetNode().SetActive(true);
    ui::UpdateLayout(GetNode());
    GetNode().SetPosition(position);
}

Vec2 MessagePanel::ButtonArrowPosition() const {
    const Rect button = ui::RectOf(*_continueButton).WorldRect();
    return {button.min.x, button.Center().y};
}

void MessagePanel::OnClick() {
    GetNode().SetActive(false);
    std::exchange(_onClick, {})();
}

}  // namespace yumbo
