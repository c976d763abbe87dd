#pragma once

// How a messenger keeps callbacks of any signature in one table.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Callback.h"

namespace yumbo {

// The type under which an argument travels: references and const do not count, and every text is a std::string.
template <class T>
using Payload = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

class AnyListener {
public:
    virtual ~AnyListener() = default;

    virtual const std::type_info& Signature() const = 0;
    virtual size_t ArgumentCount() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool Equals(const AnyListener& other) const = 0;
};

template <class... Values>
class ListenerOf : public AnyListener {
public:
    static_assert(sizeof...(Values) <= 4, "A message carries at most four values");

    const std::type_info& Signature() const final { return typeid(ListenerOf); }
    size_t ArgumentCount() const final { return sizeof...(Values); }

    virtual void Hear(const Values&... values) const = 0;
};

template <class... Args>
class CallbackListener final : public ListenerOf<Payload<Args>...> {
public:
    explicit CallbackListener(Callback<Args...> callback) : _callback(std::move(callback)) {}

    bool IsAlive() const override { return static_cast<bool>(_callback); }
    void Hear(const Payload<Args>&... values) const override { _callback.Invoke(values...); }

    bool Equals(const AnyListener& other) const override {
        const auto* same = dynamic_cast<const CallbackListener*>(&other);
        return same && same->_callback == _callback;
    }

private:
    Callback<Args...> _callback;
};

}  // namespace yumbo
