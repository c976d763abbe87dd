/*
 * Puts a nickname and flag form above a Continue button; the button and the enter key share
 * OnApply, which hides the panel and calls the owner only once the form validates.
 */
#include "social/name/InputNamePanel.h"

#include "look/Kit.h"

namespace yumbo {

void LayOut(InputNamePanel& panel) {
    using namespace look;
    const Element card = Card(Heading("NicknameTitle"), Paragraph("LeaderBoardNameHint"),
                              panel._form.Lay(Submits(panel, &InputNamePanel::OnApply)));
    BuildOn(panel.GetNode(), Column(Picture("social/podium").Height(340), card.Pad({kMargin, kMargin, kMargin, 50}),
                                    Button(Primary, "Continue", Bind(panel, &InputNamePanel::OnApply))));
}

void InputNamePanel::Initialization(Callback<std::string, int> onApplyName) {
    _onNameApply = std::move(onApplyName);
    ResetPanel();
}

// Hiding the panel keeps what was typed, so this is what empties the name and puts the flag back
// to the default.
void InputNamePanel::ResetPanel() {
    SetActivation(false);
    _form.SetName("");
    _form.SetFlag(social::kDefaultBadge);
}

void InputNamePanel::OnApply() {
    if (!_form.Validate()) return;
    // First, so that the owner can bring it back at once.
    SetActivation(false);
    _onNameApply(_form.Name(), _form.Flag());
}

}  // namespace yumbo
