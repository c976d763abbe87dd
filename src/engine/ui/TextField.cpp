/*
 * Edits a line or block of text by key presses, pastes and taps, and draws its caret. Every edit
 * goes through Replace, which filters the input, moves the caret, refreshes the label and only
 * then raises signals. WidgetSystem holds which field has the keyboard, so focus is asked of it
 * rather than stored here. While the field has focus, LateUpdate places the caret each frame from
 * the label's typeset text.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/WidgetSystem.h"

namespace yumbo::ui {
namespace {

constexpr char32_t kMask = U'\u2022';
constexpr float kCaretWidth = 5;
constexpr double kBlinkSeconds = 1;
constexpr float kSelectionOpacity = 0.25f;
// Bounds a paste into a field that has no limit of its own.
constexpr size_t kLongestText = 4000;

size_t Utf16Length(char32_t character) { return character > 0xFFFF ? 2 : 1; }

}  // namespace

void TextField::SetLabels(Label& text, Label& placeholder) {
    _label = text;
    _placeholder = placeholder;
    // A child of the label's node, so the caret slides with the text when ShowCaret offsets the
    // label. It stays inactive until then.
    Node& caret = text.GetNode().AddChild("Caret");
    caret.SetActive(false);
    caret.Add<Image>(text.GetColor());
    _caretMark = RectOf(caret);
    Show();
}

std::string TextField::Text() const { return utf8::Encode(_text); }
void TextField::SetText(std::string_view text) { Replace(0, _text.size(), text); }
void TextField::SetTextWithoutNotify(std::string_view text) { Replace(0, _text.size(), text, false); }
void TextField::Type(std::string_view text) { Replace(_caret, 0, text); }

void TextField::SetContent(Content content) {
    _content = content;
    Show();
}

void TextField::SetDisplay(Display display) {
    _display = std::move(display);
    Show();
}

bool TextField::IsFocused() const { return Local<WidgetSystem>().Focus() == this; }

void TextField::Select() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    TakeKeyboard();
    // Picking the field clears its mark of refusal. SelectText leaves the mark, because
    // WidgetSystem sets it just before calling that.
    SetRefused(false);
    _selected(Text());
}

void TextField::SelectText() {
    if (!IsActiveAndEnabled()) return;
    if (!IsFocused()) TakeKeyboard();
    PressKey(Key::SelectAll);
}

void TextField::SetRefused(bool refused) {
    if (std::exchange(_isRefused, refused) != refused) _refusedChanged(refused);
}

void TextField::TakeKeyboard() {
    // The other field lets go first, so its OnEndEdit is raised before this one becomes the focus.
    if (TextField* other = Local<WidgetSystem>().Focus()) other->Deselect();
    Local<WidgetSystem>().SetFocus(this);
    MoveCaret(_text.size());
}

void TextField::Deselect() {
    if (!IsFocused()) return;
    // Focus is cleared before the signal below, so a handler finds the field already without the
    // keyboard, and a nested Deselect returns at once.
    Local<WidgetSystem>().SetFocus(nullptr);
    _allSelected = false;
    if (_label) {
        _caretMark->GetNode().SetActive(false);
        _label->GetNode().SetOffset({0, 0});
    }
    _endedEdit(Text());
}

void TextField::Activate(const PointerEvent& event) {
    Select();
    PlaceCaretAt(event);
}

void TextField::PasteSelectionAt(const PointerEvent& event) {
    if (!TakesTaps()) return;
    Select();
    PlaceCaretAt(event);
    Type(Device::Selection());
}

void TextField::PlaceCaretAt(const PointerEvent& event) {
    // Reordered text has no match between a place on screen and an index in the text, so the caret
    // stays where it is.
    if (!_label || _reordered) return;
    const Vec2 point = _label->GetNode().ToLocal(Camera::MainWorldToScreen().Inverse().Apply(event.position));
    MoveCaret(_label->Typeset().CaretIndexAt(point));
}

void TextField::OnEnable() {
    Control::OnEnable();
    // Asked at each enabling, since WidgetSystem drops the entries of disabled fields.
    if (_takesKeyboardOnShow) Local<WidgetSystem>().AwaitReach(*this);
}

void TextField::OnDisable() {
    Control::OnDisable();
    Deselect();
}

bool TextField::CopySelection() const {
    if (!_allSelected || _content == Content::Password) return false;
    Device::SetClipboard(Text());
    return true;
}

void TextField::PressKey(Key key) {
    switch (key) {
        // With the caret at 0 the count is 0, so the character after it stays. While all is
        // selected, Replace ignores both numbers and clears the text.
        case Key::Backspace: return Replace(_caret > 0 ? _caret - 1 : 0, _caret > 0 ? 1 : 0, {});
        case Key::Delete: return Replace(_caret, 1, {});
        case Key::Left: return MoveCaret(_caret > 0 ? _caret - 1 : 0);
        // May go one past the end; MoveCaret caps it.
        case Key::Right: return MoveCaret(_caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(_text.size());
        case Key::Paste: return Type(Device::Clipboard());
        case Key::SelectAll:
            _allSelected = !_text.empty();
            if (_allSelected && _content != Content::Password) Device::SetSelection(Text());
            return;
        case Key::Copy: CopySelection(); return;
        case Key::Cut:
            // Text is removed only if it was copied, so cutting does nothing to a password or to
            // text that is not selected.
            if (CopySelection()) Replace(0, _text.size(), {});
            return;
        case Key::Tab: return PassFocus(1);
        case Key::BackTab: return PassFocus(-1);
        case Key::Enter:
            if (_multiLine) return Type("\n");
            if (!_keepsKeyboardOnSubmit) Deselect();
            return _submitted(Text());
        default: return;
    }
}

bool TextField::Accepts(char32_t character) const {
    if (_content == Content::Digits) return character >= U'0' && character <= U'9';
    if (character == U'\n') return _multiLine;
    // Leaves out the control characters: those below the space, and 0x7F to 0x9F.
    return character >= U' ' && (character < 0x7F || character > 0x9F);
}

void TextField::PassFocus(int step) {
    const std::vector<TextField*> fields = FieldsInReach();
    const auto self = std::ranges::find(fields, this);
    if (self == fields.end()) return;
    const auto count = static_cast<ptrdiff_t>(fields.size());
    // The remainder of a negative number is negative in C++, hence the added count: from field 0
    // of 3, a step of -1 gives (-1 + 3) % 3 = 2, the last.
    TextField* next = fields[((self - fields.begin() + step) % count + count) % count];
    if (next != this) next->Select();
}

void TextField::Replace(size_t first, size_t count, std::string_view text, bool notify) {
    const std::u32string before = _text;
    if (_allSelected) {
        first = 0;
        count = _text.size();
    }
    // A count that runs past the end is cut short by erase, but first must not exceed the size.
    // MoveCaret keeps _caret within that.
    _text.erase(first, count);
    const size_t limit = _limit > 0 ? static_cast<size_t>(_limit) : kLongestText;
    size_t length = 0;
    for (const char32_t character : _text) length += Utf16Length(character);
    for (char32_t character : utf8::Decode(text)) {
        // Dropping the carriage return makes a pasted CR LF a single line break.
        if (character == U'\r') continue;
        if ((character == U'\n' && !_multiLine) || character == U'\t') character = U' ';
        // Skips the character but goes on: with a limit of 5 and 4 units used, an emoji of 2 units
        // is dropped, yet a letter after it still fits.
        if (!Accepts(character) || length + Utf16Length(character) > limit) continue;
        _text.insert(first++, 1, character);
        length += Utf16Length(character);
    }
    MoveCaret(first);
    Show();
    // Typing the same text over a selection moves the caret but counts as no change, so the mark
    // of refusal stays and no signal is raised.
    if (_text == before) return;
    SetRefused(false);
    if (notify) _valueChanged(Text());
}

void TextField::MoveCaret(size_t index) {
    // In reordered text the caret can only stand at the end, so edits happen there.
    _caret = _reordered ? _text.size() : std::min(index, _text.size());
    _allSelected = false;
    // Restarts the blink, so the caret is lit right after each move.
    _caretMovedAt = Time::UnscaledNow();
}

void TextField::Show() {
    if (!_label) return;
    const bool masked = _content == Content::Password;
    const std::string typed = masked ? utf8::Encode(std::u32string(_text.size(), kMask)) : Text();
    _label->SetText(_display ? _display(typed) : typed);
    // Compared with the masked text, not the real one: a mask has one bullet per character, so
    // caret indices still hold and a password does not count as reordered.
    _reordered = _label->Text() != typed;
    _placeholder->SetEnabled(_text.empty());
}

void TextField::LateUpdate() {
    if (!IsFocused()) return;
    if (!Interactable()) return Deselect();
    if (_label) ShowCaret();
}

void TextField::ShowCaret() {
    TextLayout& typeset = _label->Typeset();
    const Rect box = _label->GetRect().ContentRect();
    // Reordered text grows leftwards, so its end is before the first character shown.
    const Vec2 caret = typeset.CaretPosition(_reordered ? 0 : _caret);
    const float lineHeight = typeset.FittedSize() * typeset.Style().lineHeight;
    // A single line slides sideways, and several lines up, so that the caret and the text round it show.
    const Vec2 inView = _multiLine ? Vec2{caret.x, std::clamp(caret.y, box.min.y + lineHeight / 2,
                                                              std::max(box.min.y, box.max.y - lineHeight / 2))}
                                   : Vec2{std::clamp(caret.x, box.min.x, std::max(box.min.x, box.max.x)), caret.y};
    // Zero while the caret is in view. In a box from 0 to 200, a caret at 230 is held to 200,
    // which slides the label by -30.
    _label->GetNode().SetOffset(inView - caret);

    const Rect mark = _allSelected ? box : Rect::Around(caret, {kCaretWidth, typeset.FittedSize() * 1.1f});
    // Lit in the first half of each period: 0.3 seconds after a move it shows, at 0.7 it does not,
    // at 1.2 it does again.
    const bool lit = std::fmod(Time::UnscaledNow() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    _caretMark->SetSize(mark.Size());
    _caretMark->SetAnchoredPosition(mark.Center());
    _caretMark->GetNode().SetActive(true);
    _caretMark->GetNode().SetOpacity(_allSelected ? kSelectionOpacity : lit ? 1 : 0);
}

}  // namespace yumbo::ui
