#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace yumbo {

// Lends prepared nodes by name. A node is free again once it is inactive, so borrowers give it back by switching it
// off. The pool owns its nodes for the whole run. Pools are declared with RegisterPool (PoolRegistry.h).
class IObjectsPool {
public:
    // Done, total, index, message.
    using LoadProcess = Callback<bool, int, int, std::string>;

    virtual ~IObjectsPool() = default;

    // A free node, switched on. Logs and gives null for an unknown or exhausted pool.
    virtual Node* GetObject(std::string_view pool) = 0;

    template <class T>
    T* GetObject(std::string_view pool) {
        Node* node = GetObject(pool);
        return node ? node->template Get<T>() : nullptr;
    }

    // Takes every node of the pool back.
    virtual void DeactivatePool(std::string_view pool) = 0;

    // Fills the pools one after another in the background.
    virtual void StartPoolingAsync() = 0;
    // Requests every template at once, deferred pools included, and fills each pool when its template arrives.
    virtual void StartPooling2() = 0;
    virtual void AddListenerToLoadProcess(LoadProcess listener) = 0;
};

IObjectsPool& Pools();

}  // namespace yumbo
