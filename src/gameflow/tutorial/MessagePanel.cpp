#include "gameflow/tutorial/MessagePanel.h"

#include <algorithm>
#include <utility>

#include "look/Text.h"

namespace yumbo {
namespace {

// Of the screen's height.
constexpr float kEdgeMargin = 0.01f;

}  // namespace

void MessagePanel::SetContent(const std::string& textKey, Vec2 position, Callback<> onClick) {
    _context->Set(textKey);
    _continueButton->SetActive(static_cast<bool>(onClick));
    _onClick = std::move(onClick);
    GetNode().SetActive(true);
    ui::UpdateLayout(GetNode());
    GetNode().SetPosition(position);

    // A long text makes the bubble tall; near an edge it moves inwards.
    const Rect room = ui::RectOf(*GetNode().Parent()).WorldRect();
    const Rect panel = ui::RectOf(GetNode()).WorldRect();
    const float margin = room.Height() * kEdgeMargin;
    const float up = std::max(room.min.y + margin - panel.min.y, 0.0f);
    const float down = std::max(panel.max.y - (room.max.y - margin), 0.0f);
    GetNode().SetPosition(position + Vec2{0, up - down});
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
