// A weak handle to an Object, or to an interface that an Object implements. It reads as empty once its target is gone,
// and using an empty one throws, so it never touches freed memory. Keep a Ref across frames; pass references within
// one.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/Object.h"

namespace yumbo {

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);
[[noreturn]] void ThrowNotAnObject(const std::type_info& pointer);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(IdOf(target)) {
        if (target && _id.IsNone()) detail::ThrowNotAnObject(typeid(T*));
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _id.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_id.IsAlive()) detail::ThrowEmptyRef(typeid(T*));
        return _target;
    }

    // The target as another class or interface; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    ObjectId Id() const { return _id; }
    void Reset() { *this = {}; }

    // All empty handles are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _target = nullptr;
    ObjectId _id;
};

}  // namespace yumbo
