// Keeps the player from tapping while an item has something left to do. Taking a held lock, or releasing one that is
// not held, does nothing.
//
// All items share a single lock of the display's counter. A settling board releases that counter whether or not a tap
// raised it, so with a lock each, one item's release could free the input while another's balls are still in the air.
#pragma once

namespace yumbo {

class InputLock {
public:
    void Take();
    void Release();
    bool IsHeld() const { return _isHeld; }

private:
    bool _isHeld = false;
};

}  // namespace yumbo
