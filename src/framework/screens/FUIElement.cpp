#include "framework/screens/FUIElement.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/IUIManagement.h"
#include "look/BackKey.h"

namespace yumbo {
namespace {

// Not the screen's own task, which closing may destroy.
Task<bool> CloseThenCall(std::string name, Callback<> then) {
    const bool closed = static_cast<bool>(co_await Screens().CloseAsync(std::move(name)));
    then();
    co_return closed;
}

}  // namespace

IUIManagement& FUIElement::UIManagement() { return Screens(); }

void FUIElement::SetActivation(bool state) { GetNode().SetActive(state); }

void FUIElement::OnCancelButtonClick() {
    if (auto* backKey = GetNode().Get<look::BackKey>()) backKey->Press();
}

void FUIElement::Initialize() {
    OnAreaInitialization();
    Initialization();
}

Task<> FUIElement::Enter() {
    ui::RectOf(GetNode()).SetSealsPointer(false);
    _isClosing = false;
    _isComingBack = _isOpen;
    _isOpen = true;
    ++_entries;
    co_await OnAreaEnter();
    co_await OnEnter();
}

// A screen on its way out still shows its buttons while its motion plays; it keeps every tap from them, and from the
// screens below it, so that nothing is done twice.
Task<> FUIElement::Exit(bool leavesStack) {
    ui::RectOf(GetNode()).SetSealsPointer(true);
    const uint32_t entries = _entries;
    const bool staysOpen = !leavesStack && StaysOpenWhileStacked();
    co_await OnExit();
    co_await OnAreaExit();
    if (staysOpen) co_return;
    if (entries == _entries) _isOpen = false;
    _onClose();
}

void FUIElement::Dismiss() {
    _isOpen = false;
    _isClosing = false;
    GetNode().SetActive(false);
    OnAreaForceExit();
    ForceExit();
}

Task<bool> FUIElement::Close() {
    const std::string name = GetNode().Name();
    if (_isClosing || !Screens().IsScreenInList(name)) co_return false;
    _isClosing = true;
    ui::RectOf(GetNode()).SetSealsPointer(true);
    co_await OnClosing();
    co_await OnAreaClosing();
    if (!Screens().IsScreenInList(name)) co_return false;
    co_return co_await CloseThenCall(name, TakeCallOnceClosed());
}

void FUIElement::RegisterOnClose(Callback<> onClose) {
    if (onClose) _onClose = std::move(onClose);
}

}  // namespace yumbo
