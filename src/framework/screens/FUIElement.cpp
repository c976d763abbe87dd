#include "framework/screens/FUIElement.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/IUIManagement.h"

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

Task<> FUIElement::OnEnter() {
    _isOpen = true;
    co_return;
}

Task<> FUIElement::OnExit() {
    _isOpen = false;
    _onClose();
    co_return;
}

void FUIElement::ForceExit() { GetNode().SetActive(false); }

Task<bool> FUIElement::Close() {
    const std::string name = GetNode().Name();
    if (_isClosing || !Screens().IsScreenInList(name)) co_return false;
    _isClosing = true;
    ui::RectOf(GetNode()).SetSealsPointer(true);
    co_await OnClosing();
    if (!Screens().IsScreenInList(name)) co_return false;
    co_return co_await CloseThenCall(name, TakeCallOnceClosed());
}

void FUIElement::RegisterOnClose(Callback<> onClose) {
    if (onClose) _onClose = std::move(onClose);
}

}  // namespace yumbo
