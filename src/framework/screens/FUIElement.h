#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace yumbo {

class IUIManagement;

// The base of every screen. The screen manager builds one node for each screen name at its first show and keeps it,
// switched off, between shows.
//
// The manager builds, enters and leaves a screen through Initialize, Enter, Exit and Dismiss, which keep the books that
// every screen shares (IsOpen, the close callback, the closing state, the taps of a screen on its way out) and call the
// screen's own hooks, Initialization, OnEnter, OnExit, OnClosing and ForceExit. A base of an area (the menu's popups,
// the level's, the team's, the live events') keeps the books of its own in the area hooks, OnAreaEnter and the like,
// which run after this base's books and before the screen's hook on the way in, and after the screen's hook on the way
// out. So a screen overrides a hook for what is its own and never calls a base, whichever it derives from.
class FUIElement : public Component {
public:
    static constexpr float kDefaultScaleFactor = 0.4f;

    static IUIManagement& UIManagement();

    virtual void SetActivation(bool state);
    // The back key. A screen whose popup has a close button closes as that button closes it, unless its layout keeps
    // the key silent; otherwise nothing happens.
    virtual void OnCancelButtonClick();

    // For the screen manager. Initialize runs once, after the layout has been built. Enter counts the screen open and
    // runs OnEnter; it also runs whenever the screen above this one closes. Exit runs OnExit, on close, hide and cover,
    // then counts the screen closed and calls the close callback. Dismiss counts it closed without the callback,
    // switches it off without OnExit, and runs ForceExit.
    void Initialize();
    Task<> Enter();
    Task<> Exit(bool leavesStack = true);
    void Dismiss();

    // Closes this screen: the one way a screen closes itself. From the first call until the screen enters again it
    // takes no taps, and further calls do nothing; nor does a call once someone else has closed it. True when this call
    // closed it.
    Task<bool> Close();
    bool IsClosing() const { return _isClosing; }

    // An empty callback leaves the earlier one in place.
    void RegisterOnClose(Callback<> onClose);

    // How far the canvas follows the window's height (1) rather than its width (0) while this screen is on top.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float scaleFactor) { _scaleFactor = scaleFactor; }

    // From entry to exit.
    bool IsOpen() const { return _isOpen; }

    // Set on the copy that is made when a name is shown twice; closing it destroys it.
    bool IsDestroy() const { return _isDestroy; }
    void SetIsDestroy(bool isDestroy) { _isDestroy = isDestroy; }

protected:
    // What the screen sets up once its layout is there.
    virtual void Initialization() {}
    // What the screen does as it enters; it may take frames, and the manager waits for it.
    virtual Task<> OnEnter() { co_return; }
    // While OnEnter runs: true when the screen was open already and is entered again because the screen above it has
    // closed, false at a new showing.
    bool IsComingBack() const { return _isComingBack; }
    // What the screen does as it leaves, such as its way out; it may take frames, and the manager waits for it.
    virtual Task<> OnExit() { co_return; }
    // Runs as Close begins, before the screen leaves the stack: where a screen deadens controls of its own, or plays
    // its way out.
    virtual Task<> OnClosing() { co_return; }
    // What the screen forgets when it is closed at once, without its way out. It is switched off by then.
    virtual void ForceExit() {}
    // What Close calls once the screen has gone and the screen below has entered, even if closing destroyed this one.
    virtual Callback<> TakeCallOnceClosed() { return {}; }

    // True for a screen that has more to show once what covers it has gone, and so is not done when merely covered or
    // hidden: it then stays open, and its close callback waits, until it leaves the stack. Asked as the exit begins.
    virtual bool StaysOpenWhileStacked() const { return false; }

    // For the base of an area alone, which takes each that it needs as final: the books that all its screens share.
    virtual void OnAreaInitialization() {}
    virtual Task<> OnAreaEnter() { co_return; }
    virtual Task<> OnAreaExit() { co_return; }
    virtual Task<> OnAreaClosing() { co_return; }
    virtual void OnAreaForceExit() {}

private:
    float _scaleFactor = kDefaultScaleFactor;
    Callback<> _onClose;
    uint32_t _entries = 0;  // so that an exit that ends after the next entry has begun does not close the screen
    bool _isOpen = false;
    bool _isComingBack = false;
    bool _isDestroy = false;
    bool _isClosing = false;
};

}  // namespace yumbo
