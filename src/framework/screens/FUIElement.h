#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace yumbo {

class IUIManagement;

// The base of every screen. The screen manager builds one node for each screen name at its first show and keeps it,
// switched off, between shows. Overrides of OnEnter, OnExit and Initialization call the base.
class FUIElement : public Component {
public:
    static constexpr float kDefaultScaleFactor = 0.4f;

    static IUIManagement& UIManagement();

    // Runs once, after the layout has been built.
    virtual void Initialization() {}
    virtual void SetActivation(bool state);
    // Also runs again whenever the screen above this one closes.
    virtual Task<> OnEnter();
    // Runs on close, hide and cover, and calls the close callback each time.
    virtual Task<> OnExit();
    // The back key.
    virtual void OnCancelButtonClick() {}
    // Switches the screen off without OnExit.
    virtual void ForceExit();

    // Closes this screen: the one way a screen closes itself. From the first call until the screen enters again it
    // takes no taps, and further calls do nothing; nor does a call once someone else has closed it. True when this call
    // closed it.
    Task<bool> Close();
    bool IsClosing() const { return _isClosing; }
    // For the screen manager, as the screen enters.
    void ClearClosing() { _isClosing = false; }

    // An empty callback leaves the earlier one in place.
    void RegisterOnClose(Callback<> onClose);

    // How far the canvas follows the window's height (1) rather than its width (0) while this screen is on top.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float scaleFactor) { _scaleFactor = scaleFactor; }

    bool IsOpen() const { return _isOpen; }

    // Set on the copy that is made when a name is shown twice; closing it destroys it.
    bool IsDestroy() const { return _isDestroy; }
    void SetIsDestroy(bool isDestroy) { _isDestroy = isDestroy; }

protected:
    // Runs as Close begins, before the screen leaves the stack: where a screen deadens controls of its own, or plays
    // its way out.
    virtual Task<> OnClosing() { co_return; }
    // What Close calls once the screen has gone and the screen below has entered, even if closing destroyed this one.
    virtual Callback<> TakeCallOnceClosed() { return {}; }

private:
    float _scaleFactor = kDefaultScaleFactor;
    Callback<> _onClose;
    bool _isOpen = false;
    bool _isDestroy = false;
    bool _isClosing = false;
};

}  // namespace yumbo
