/*
 * Passes input to the pointer router and to the field that holds the keyboard, and decides which
 * field gets the keyboard without a tap. Refuse and AwaitReach only record a wish; the Layout
 * phase acts on it, once the layers are refreshed and reach can be judged. The Input phase then
 * serves whichever field is the focus at each event. Fields report taking and losing the keyboard
 * through SetFocus.
 */
#include "engine/ui/WidgetSystem.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/PressRuns.h"
#include "engine/ui/TextField.h"

namespace yumbo::ui {
namespace {

// Sorts as the tree is drawn.
std::vector<int> PathOf(const Node& node) {
    // Sibling indices from the root down, compared element by element: {0, 1} sorts before {0, 1,
    // 3}, so a parent precedes its descendants, and both sort before {0, 2}.
    std::vector<int> path = node.Parent() ? PathOf(*node.Parent()) : std::vector<int>{};
    path.push_back(node.SiblingIndex());
    return path;
}

}  // namespace

void WidgetSystem::Add(CanvasLayer& layer) { _layers.emplace_back(layer); }
void WidgetSystem::Remove(CanvasLayer& layer) { std::erase(_layers, &layer); }
void WidgetSystem::SetFocus(TextField* field) {
    _focus = field;
    // Kept when the focus is cleared, so that Refuse without a field can still find the one that
    // was just submitted.
    if (field) _lastFocus = field;
}

void WidgetSystem::Refuse(TextField* field) {
    if (field) field->SetRefused(true);
    // A named refusal is not replaced, and an unnamed one gives way only to a named one. The mark
    // set above is kept either way.
    if (_refusal && (_refusal->isNamed || !field)) return;
    TextField* const mend = field ? field : _lastFocus.Get();
    if (!mend) return;
    _refusal = Refusal{.field = *mend, .text = mend->Text(), .isNamed = field != nullptr, .at = Time::UnscaledNow()};
}

void WidgetSystem::GiveKeyboardBackAfterRefusal() {
    if (!_refusal) return;
    TextField* const mend = _refusal->field.Get();
    const bool isStale = !mend || !mend->IsActiveAndEnabled() || mend->Text() != _refusal->text ||
                         (_focus && _focus != mend) || Time::UnscaledNow() - _refusal->at > kRefusalPatience;
    if (isStale) {
        _refusal.reset();
        return;
    }
    // Not in reach yet: the refusal is kept, and the next Layout phase looks again.
    if (std::ranges::none_of(FieldsInReach(), [mend](const TextField* field) { return field == mend; })) return;
    // Cleared before the calls below, as their signals may lead to a new Refuse, which must be
    // neither turned away nor wiped.
    _refusal.reset();
    mend->SetRefused(true);
    mend->SelectText();
}

void WidgetSystem::AwaitReach(TextField& field) {
    if (std::ranges::none_of(_awaited, [&](const Awaited& awaited) { return awaited.field == &field; }))
        _awaited.push_back({.field = field});
}

void WidgetSystem::GiveKeyboardToFieldsComingInReach() {
    // A field enabled again gets a fresh entry with inReach false, and so counts as newly come
    // within reach.
    std::erase_if(_awaited,
                  [](const Awaited& awaited) { return !awaited.field || !awaited.field->IsActiveAndEnabled(); });
    if (_awaited.empty()) return;
    // While a field holds the keyboard no other can take it, so going out of reach and back matters only once it is
    // free again; until then the look, which walks every widget, is spared.
    if (_focus && std::ranges::all_of(_awaited, &Awaited::inReach)) return;
    const std::vector<TextField*> inReach = FieldsInReach();
    bool given = false;
    for (TextField* field : inReach) {
        const auto awaited = std::ranges::find(_awaited, field, [](const Awaited& each) { return each.field.Get(); });
        if (awaited == _awaited.end() || awaited->inReach) continue;
        // A waiting refusal holds the keyboard back for its own field. The flag keeps it to one
        // field a look, even if a handler of OnSelect lets go of the keyboard.
        if (!_focus && !given && !_refusal) {
            field->Select();
            given = true;
        }
    }
    for (Awaited& awaited : _awaited)
        awaited.inReach = std::ranges::find(inReach, awaited.field.Get()) != inReach.end();
}

void WidgetSystem::EnterFields(Key key) {
    const std::vector<TextField*> fields = FieldsInReach();
    if (fields.empty()) return;
    (key == Key::BackTab ? fields.back() : fields.front())->Select();
}

void WidgetSystem::RefreshLayers() {
    std::erase(_layers, nullptr);
    for (const Ref<CanvasLayer>& layer : _layers) layer->Refresh();
}

std::vector<CanvasLayer*> WidgetSystem::Layers() {
    RefreshLayers();
    // Each key is made once, not at every comparison.
    std::vector<std::pair<std::pair<SortKey, std::vector<int>>, CanvasLayer*>> keyed;
    for (const Ref<CanvasLayer>& layer : _layers) {
        keyed.emplace_back(std::pair(layer->Sorting(), PathOf(layer->GetNode())), layer.Get());
    }
    // Sorting() decides first, and the tree path only between equals. The projection returns a
    // reference, so no key is copied while sorting.
    std::ranges::sort(keyed, {}, [](const auto& entry) -> const auto& { return entry.first; });
    std::vector<CanvasLayer*> layers;
    for (const auto& [key, layer] : keyed) layers.push_back(layer);
    return layers;
}

void WidgetSystem::Run(Phase phase) {
    if (phase == Phase::Layout) {
        RefreshLayers();
        // Goes before the awaited fields, so that a field to be mended is served first.
        GiveKeyboardBackAfterRefusal();
        GiveKeyboardToFieldsComingInReach();
    }
    if (phase != Phase::Input) return;
    for (const RawInput& input : Input::Events()) {
        // The router goes first, so a tap that moves the focus already counts for the text and
        // keys after it in the same frame.
        _router.Handle(input);
        const bool isTab =
            input.type == RawInput::Type::KeyDown && (input.key == Key::Tab || input.key == Key::BackTab);
        if (!_focus && isTab) {
            EnterFields(input.key);
            // Without this the same Tab would reach the field just entered and pass the keyboard
            // on to the next.
            continue;
        }
        if (!_focus) continue;
        if (input.type == RawInput::Type::Text) _focus->Type(input.text);
        if (input.type == RawInput::Type::KeyDown) _focus->PressKey(input.key);
    }
}

// A press that a pause cuts short has ended for the runs of presses too.
void WidgetSystem::OnPause(bool paused) {
    if (!paused) return;
    _router.Cancel();
    Local<PressRuns>().Up(Time::UnscaledNow());
}

}  // namespace yumbo::ui
