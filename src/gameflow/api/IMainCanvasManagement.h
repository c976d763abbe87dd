// The component on the root of the main canvas: its two layers and the image that catches touches while input is
// locked.
#pragma once

namespace yumbo {

class Node;

class IMainCanvasManagement {
public:
    virtual ~IMainCanvasManagement() = default;

    virtual Node& BackgroundCanvas() const = 0;
    virtual Node& ForegroundCanvas() const = 0;
    virtual bool IsLockInputScreen() const = 0;
    virtual void SetInputLockState(bool locked) = 0;
};

}  // namespace yumbo
