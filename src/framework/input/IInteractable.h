#pragma once

namespace yumbo {

// A component, beside a Collider, that reacts to the taps which FInputSystem finds.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual void OnInteract() = 0;
};

}  // namespace yumbo
