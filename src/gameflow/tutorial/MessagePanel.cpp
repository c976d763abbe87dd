/*
 * Lays out the tutorial's message in one of four mascot forms and measures the result, so that its
 * user can try texts and forms before placing it. The measuring methods bring the layout up to
 * date first and leave out the panel's own scale, so an earlier Place does not affect them.
 */
#include "gameflow/tutorial/MessagePanel.h"

#include <utility>

#include "look/Text.h"

namespace yumbo {
namespace {

constexpr float kSmallMascot = 0.6f;

}  // namespace

void MessagePanel::SetMascot(EMascot mascot) {
    _mascotForm = mascot;
    const Vec2 size = mascot == EMascot::Small ? kMascotSize * kSmallMascot : kMascotSize;
    const bool isAlone = mascot == EMascot::Aside || mascot == EMascot::Narrow;
    _mascot->SetActive(!isAlone);
    ui::RectOf(*_mascot).SetSize(size);
    ui::Sizing& bubble = ui::RectOf(*_bubble).EditSizing();
    // Small makes the mascot 270 * 0.6 = 162 wide and the bubble 630 + 270 - 162 = 738. Together
    // they take 900, as in the whole form.
    bubble.width = mascot == EMascot::Narrow ? kNarrowWidth : isAlone ? kWidth : kBubbleWidth + kMascotSize.x - size.x;
    bubble.maxWidth = *bubble.width;
    // The row of the mascot and the bubble narrows with the bubble alone.
    ui::Sizing& row = ui::RectOf(*_bubble->Parent()).EditSizing();
    row.width = mascot == EMascot::Narrow ? kNarrowWidth : kWidth;
    // The tail points at the mascot.
    if (Node* tail = _bubble->FindDeep("Tail")) tail->SetActive(!isAlone);
}

void MessagePanel::SetContent(const std::string& textKey, Callback<> onClick) {
    // The callback decides on the button, so it is tested before the move empties it.
    Preview(textKey, static_cast<bool>(onClick));
    _onClick = std::move(onClick);
    GetNode().SetActive(true);
}

void MessagePanel::Preview(const std::string& textKey, bool withButton) {
    _textKey = textKey;
    _context->Set(textKey);
    _continueButton->SetActive(withButton);
}

bool MessagePanel::HasButton() const { return _continueButton->ActiveSelf(); }

Vec2 MessagePanel::Size() {
    ui::UpdateLayout(GetNode());
    // Dividing undoes Place: 4 units wide at scale 0.8 gives 5.
    return ui::RectOf(GetNode()).WorldRect().Size() / GetNode().LocalScale().x;
}

float MessagePanel::TextSize() {
    ui::UpdateLayout(GetNode());
    return _context->Typeset().FittedSize() * GetNode().Parent()->WorldScale().y;
}

float MessagePanel::TextShare() {
    ui::UpdateLayout(GetNode());
    return _context->Typeset().FittedSize() / _context->Style().size;
}

bool MessagePanel::SplitsWord() {
    ui::UpdateLayout(GetNode());
    return _context->Typeset().SplitsWord();
}

void MessagePanel::Place(Vec2 centre, float scale) {
    GetNode().SetLocalScale(Vec2{scale});
    GetNode().SetPosition(centre);
}

Vec2 MessagePanel::ButtonArrowPosition() const {
    const Rect button = ui::RectOf(*_continueButton).WorldRect();
    return {button.min.x, button.Center().y};
}

void MessagePanel::OnClick() {
    // Hidden and emptied before the call, so a callback that sets new content keeps both its panel
    // and its action.
    GetNode().SetActive(false);
    std::exchange(_onClick, {})();
}

}  // namespace yumbo
