// A control that takes the keyboard when tapped. It shows its text through a label, which it slides to keep the caret
// in view, so the label's parent should clip. Tab passes the keyboard on to the next field that a tap would reach.
// A paste click (the middle button) gives it the keyboard and pastes the selection where it lands.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace yumbo::ui {

class TextField final : public Control {
public:
    enum class Content { Any, Digits, Password };
    // Makes what is shown out of what was typed, such as by shaping it.
    using Display = std::function<std::string(std::string_view)>;

    // The placeholder shows while the text is empty.
    void SetLabels(Label& text, Label& placeholder);
    Label& TextLabel() const { return *_label; }
    Label& Placeholder() const { return *_placeholder; }

    // As typed: never masked or shaped.
    std::string Text() const;
    // Drops what the field would not let a player type.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    Content GetContent() const { return _content; }
    void SetContent(Content content);
    // In UTF-16 units, as the checks on names and texts count; zero is no limit. What goes beyond it is cut off.
    void SetCharacterLimit(int limit) { _limit = limit; }
    // Several lines take the enter key as a line break, and raise no OnSubmit.
    void SetMultiLine(bool multiLine) { _multiLine = multiLine; }
    void SetDisplay(Display display);
    // The first field of a form takes the keyboard whenever it comes within reach while no field holds it: as its
    // screen opens, and again when a screen above it closes.
    void SetTakesKeyboardOnShow(bool takes) { _takesKeyboardOnShow = takes; }
    bool TakesKeyboardOnShow() const { return _takesKeyboardOnShow; }
    // A line that is sent again and again, as in a chat, keeps the keyboard after the enter key sends it.
    void SetKeepsKeyboardOnSubmit(bool keeps) { _keepsKeyboardOnSubmit = keeps; }

    bool IsFocused() const;
    // Takes the keyboard with the caret at the end.
    void Select();
    // Takes the keyboard with all of the text selected, to be typed over, as a refusal hands it back. It raises no
    // OnSelect, which is the player's choice of the field.
    void SelectText();
    void Deselect();

    // A refused field wears its form's mark of refusal until the player types in it or picks it. To have the keyboard
    // come back to it as well, the form asks WidgetSystem::Refuse.
    void SetRefused(bool refused);
    bool IsRefused() const { return _isRefused; }
    Signal<bool>& OnRefusedChanged() { return _refusedChanged; }

    Signal<std::string>& OnValueChanged() { return _valueChanged; }
    Signal<std::string>& OnSelect() { return _selected; }
    // Raised when it loses the keyboard, however that comes about.
    Signal<std::string>& OnEndEdit() { return _endedEdit; }
    // Raised by the enter key on a single line, after OnEndEdit.
    Signal<std::string>& OnSubmit() { return _submitted; }

    void Type(std::string_view text);
    void PressKey(Key key);
    // Takes the keyboard and pastes the selection at the point, in pixels from the bottom left.
    void PasteSelectionAt(const PointerEvent& event);

private:
    void Activate(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void TakeKeyboard();
    bool Accepts(char32_t character) const;
    // Gives the keyboard to the next or previous field within reach, going round.
    void PassFocus(int step);
    // Replaces a range of the text, or all of it while it is selected, and leaves the caret behind the new part.
    void Replace(size_t first, size_t count, std::string_view text, bool notify = true);
    void MoveCaret(size_t index);
    void PlaceCaretAt(const PointerEvent& event);
    // Copies the text while it is all selected, as long as it may be shown.
    bool CopySelection() const;
    void Show();
    void ShowCaret();

    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<RectTransform> _caretMark;
    Display _display;
    Content _content = Content::Any;
    int _limit = 0;
    bool _multiLine = false;
    bool _takesKeyboardOnShow = false;
    bool _keepsKeyboardOnSubmit = false;
    bool _isRefused = false;

    std::u32string _text;
    size_t _caret = 0;
    bool _allSelected = false;
    bool _reordered = false;  // what is shown does not match the text character for character
    double _caretMovedAt = 0;

    Signal<std::string> _valueChanged;
    Signal<std::string> _selected;
    Signal<std::string> _endedEdit;
    Signal<std::string> _submitted;
    Signal<bool> _refusedChanged;
};

}  // namespace yumbo::ui
