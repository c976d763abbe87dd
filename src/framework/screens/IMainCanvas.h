#pragma once

namespace yumbo {

class Node;

// What the screen manager needs of the component on the root of the main canvas.
class IMainCanvas {
public:
    virtual ~IMainCanvas() = default;

    // The layer that holds the tutorial overlay.
    virtual Node& ForegroundCanvas() const = 0;
    virtual bool IsLockInputScreen() const = 0;
    virtual void SetInputLockState(bool isLocked) = 0;
};

}  // namespace yumbo
