// A callback is an owner and something to call. It is skipped once its owner is gone, and what it throws is logged.
//
//     Bind(this, &Shop::OnBought)                  equal to any other made from the same object and method
//     Bind(this, [=, this](int coins) { ... })     equal only to its own copies
//
// A method may return anything, a Task included; the result is dropped. Copying or calling one allocates nothing.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace yumbo {

namespace detail {

struct CallTargetBase {
    virtual ~CallTargetBase() = default;
    virtual bool Equals(const CallTargetBase& other) const { return false; }
};

template <class... Args>
struct CallTarget : CallTargetBase {
    virtual void Call(const Args&... args) = 0;
};

}  // namespace detail

// What callbacks of any argument types have in common; lets a container hold them side by side.
class AnyCallback {
public:
    // False when empty or when the owner is gone.
    explicit operator bool() const { return _target && !_owner.IsGone(); }
    ObjectId Owner() const { return _owner; }
    bool operator==(const AnyCallback& other) const {
        return _target == other._target ||
               (_target && other._target && _owner == other._owner && _target->Equals(*other._target));
    }

protected:
    std::shared_ptr<detail::CallTargetBase> _target;
    ObjectId _owner;
};

template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(ObjectId owner, detail::CallTarget<Args...>* adopted) {
        _target = std::shared_ptr<detail::CallTargetBase>(static_cast<detail::CallTargetBase*>(adopted));
        _owner = owner;
    }
    // Undoes the conversion to AnyCallback. The caller vouches for the argument types.
    static Callback FromAny(const AnyCallback& any) {
        Callback callback;
        static_cast<AnyCallback&>(callback) = any;
        return callback;
    }

    void operator()(const Args&... args) const {
        try {
            Invoke(args...);
        } catch (...) {
            Log::Exception();
        }
    }

    // Calls without catching, for callers that handle the exception themselves.
    void Invoke(const Args&... args) const {
        if (!*this) return;
        const auto keptAlive = _target;  // the call may overwrite this callback
        static_cast<detail::CallTarget<Args...>&>(*keptAlive).Call(args...);
    }
};

namespace detail {

template <class Owner, class Method, class... Args>
struct MethodTarget final : CallTarget<Args...> {
    MethodTarget(Owner* owner, Method method) : owner(owner), method(method) {}
    void Call(const Args&... args) override { (void)(owner->*method)(args...); }
    bool Equals(const CallTargetBase& other) const override {
        const auto* same = dynamic_cast<const MethodTarget*>(&other);
        return same && same->method == method;
    }
    Owner* owner;
    Method method;
};

template <class Function, class... Args>
struct FunctionTarget final : CallTarget<Args...> {
    explicit FunctionTarget(Function function) : function(std::move(function)) {}
    void Call(const Args&... args) override { (void)function(args...); }
    Function function;
};

template <class Class, class... Args>
struct Signature {
    template <class Method>
    static Callback<Args...> OfMethod(ObjectId id, Class* owner, Method method) {
        return {id, new MethodTarget<Class, Method, Args...>(owner, method)};
    }
    template <class Function>
    static Callback<Args...> OfFunction(ObjectId id, Function function) {
        return {id, new FunctionTarget<Function, Args...>(std::move(function))};
    }
};

template <class R, class Class, class... Args>
Signature<Class, std::decay_t<Args>...> SignatureOf(R (Class::*)(Args...));
template <class R, class Class, class... Args>
Signature<const Class, std::decay_t<Args>...> SignatureOf(R (Class::*)(Args...) const);

}  // namespace detail

template <class Owner, class What>
auto Bind(Owner* owner, What what) {
    const ObjectId id = Ref<Owner>(owner).Id();
    if (!owner) detail::ThrowEmptyRef(typeid(Owner*));
    if constexpr (std::is_member_function_pointer_v<What>) {
        return decltype(detail::SignatureOf(what))::OfMethod(id, owner, what);
    } else {
        return decltype(detail::SignatureOf(&What::operator()))::OfFunction(id, std::move(what));
    }
}

template <class Owner, class What>
    requires std::is_polymorphic_v<Owner>
auto Bind(Owner& owner, What what) {
    return Bind(&owner, std::move(what));
}

template <class Owner, class What>
auto Bind(const Ref<Owner>& owner, What what) {
    return Bind(&*owner, std::move(what));
}

// A callback that is never skipped. It must capture only values and Refs.
template <class Function>
auto Unowned(Function function) {
    return decltype(detail::SignatureOf(&Function::operator()))::OfFunction({}, std::move(function));
}

}  // namespace yumbo
