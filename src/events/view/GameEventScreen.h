// The base of the live events' screens. As a popup in the home page's chain it is given a callback, which it calls
// exactly once, however it comes to close for good. The back key closes it.
#pragma once

#include <string>

#include "framework/screens/FUIElement.h"

namespace yumbo {

class GameEventScreen : public FUIElement {
public:
    // Unlike ShowOptions::onClose, it is not called when the screen is merely covered, nor again by later shows.
    void CallWhenClosed(Callback<> doneCallBack);
    bool IsOnStack() const;

    void OnCancelButtonClick() override { Close(); }

protected:
    // Gives the node "Popup" a clip of this name that shrinks it away, and has Close play it first.
    void LeaveByClip(std::string name);
    // The callback, in this order, so that the next popup finds the stack at rest.
    Callback<> TakeCallOnceClosed() override { return TakeDoneCallBack(); }
    // For a screen that hands its place in the chain to another.
    Callback<> TakeDoneCallBack() { return std::exchange(_doneCallBack, {}); }
    // Closes, then shows that event screen, which takes the callback over.
    Task<> ReplaceWith(std::string name);

    // Closing plays the clip; leaving the stack for good calls the callback, and being cleared away forgets it.
    Task<> OnAreaClosing() final;
    Task<> OnAreaExit() final;
    void OnAreaForceExit() final;

private:
    std::string _exitClip;
    Callback<> _doneCallBack;
};

}  // namespace yumbo
