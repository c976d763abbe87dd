// A list of callbacks that are called together, in the order they were added. A callback may change the list, or
// destroy it, while it is being called: that round still goes to those who were listening when it began.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace yumbo {

template <class... Args>
class Signal {
public:
    void Add(const Callback<Args...>& listener) {
        if (listener) Edit().push_back(listener);
    }
    // Removes the listener's latest entry, if it has one.
    void Remove(const Callback<Args...>& listener) {
        List& list = Edit();
        const auto found = std::find(list.rbegin(), list.rend(), listener);
        if (found != list.rend()) list.erase(std::next(found).base());
    }
    void Clear() { _listeners.reset(); }
    bool IsEmpty() const { return !_listeners || _listeners->empty(); }

    void operator()(const Args&... args) const {
        if (const auto round = _listeners) {
            for (const AnyCallback& listener : *round) Callback<Args...>::FromAny(listener)(args...);
        }
    }

private:
    using List = std::vector<AnyCallback>;

    List& Edit() {
        if (_listeners.use_count() != 1) _listeners = std::make_shared<List>(_listeners ? *_listeners : List{});
        std::erase_if(*_listeners, [](const AnyCallback& listener) { return !listener; });
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};

}  // namespace yumbo
