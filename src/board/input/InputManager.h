// The one input bus. The application root owns it; it registers itself as IInputManager.
#pragma once

#include "board/api/IInputManager.h"
#include "engine/core/Object.h"
#include "framework/input/TouchQueries.h"

namespace yumbo {

class InputManager : public Object, public IInputManager, public TouchQueries {
public:
    InputManager() { CServiceLocator::Register<IInputManager>(this); }

    // There is no keyboard on a phone.
    static bool EnterPressed() { return false; }

    bool IsWorldInputLock() const override { return _islock; }
    void SetIsWorldInputLock(bool isLock) override { _islock = isLock; }

private:
    CMessenger<EInputEvent>& Messenger() override { return _inputMessenger; }

    bool _islock = false;
    CMessenger<EInputEvent> _inputMessenger;
};

}  // namespace yumbo
