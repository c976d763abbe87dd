/*
 * Shows a question and turns whichever way the dialog ends into one optional index. AskPlayer
 * waits for the screen, then for the promise that Ask renews and that Answer or OnDisable fulfils.
 */
#include "standins/dialog/StandInDialog.h"

#include "framework/screens/IUIManagement.h"
#include "look/Kit.h"

namespace yumbo {

// The question is taken by value, so that it lives in the coroutine's frame across both waits; Ask
// gets only a reference to it.
Task<std::optional<int>> AskPlayer(StandInQuestion question) {
    const auto dialog = co_await Screens().ShowAsync<StandInDialog>(StandInDialog::ScreenName);
    co_return co_await dialog->Ask(question);
}

// Questions differ in shape, so each is laid out afresh.
Task<std::optional<int>> StandInDialog::Ask(const StandInQuestion& question) {
    using namespace look;
    std::vector<Element> buttons;
    for (const std::string& key : question.answers) {
        // The count of buttons so far is the answer's index: 0 for the large button, then 1, 2 and
        // so on for the small ones.
        const int index = static_cast<int>(buttons.size());
        const auto choose = Bind(this, [this, index] { Answer(index); });
        const Element button =
            index == 0 ? Button(Primary, key.c_str(), choose) : SmallButton(Warm, key.c_str(), choose);
        buttons.push_back(index == 0 && question.pays ? button.Spends() : button);
    }
    const Element quotation = Slot(Paragraph(question.quotation).FontSize(kCaptionSize)).Pad(kMargin);

    Clear(GetNode());
    Popup(*this,
          {.title = question.title.c_str(),
           .onClose = Bind(this, &StandInDialog::OnCancelButtonClick),
           .tone = Teal,
           .ribbon = Special},
          Column(Paragraph(question.message.c_str()), quotation.Hidden(question.quotation.IsEmpty())), Column(buttons));
    _answer = {};
    return _answer.GetTask();
}

void StandInDialog::Answer(std::optional<int> answer) {
    // The result is set on a copy and before Close, so that the choice comes ahead of the nullopt
    // from OnDisable.
    const auto pending = _answer;
    pending.SetResult(answer);
    Close();
}

// Whoever asked must hear back, however the dialog went away.
void StandInDialog::OnDisable() { _answer.SetResult(std::nullopt); }

}  // namespace yumbo
