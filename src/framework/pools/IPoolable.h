#pragma once

namespace yumbo {

// A component on the root of a pooled node that wants a one-time set-up.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    // Called once, right after the pool has made the node.
    virtual void SetStartData() = 0;
};

}  // namespace yumbo
