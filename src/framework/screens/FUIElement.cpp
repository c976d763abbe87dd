#include "framework/screens/FUIElement.h"

#include "engine/scene/Node.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {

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

void FUIElement::RegisterOnClose(Callback<> onClose) {
    if (onClose) _onClose = std::move(onClose);
}

}  // namespace yumbo
