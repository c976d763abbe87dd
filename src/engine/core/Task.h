// Task<T> is the result of a coroutine, or of anything else that finishes later.
//
// A coroutine starts at once, finishes without suspending when it can, resumes on the main thread and may be left
// unawaited; an exception that nobody collects is logged. Its owner is the Object whose method it is (for a free
// function, the first parameter if that is an Object or a Ref). It goes on while the owner is merely inactive, and is
// dropped when the owner is destroyed; whoever awaits it then gets Cancelled.
//
// Coroutines take their parameters by value and are never capturing lambdas.
#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/TaskState.h"

namespace yumbo {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskValue : TaskState {
    std::optional<T> value;
};
template <>
struct TaskValue<void> : TaskState {};

template <class T>
ObjectId OwnerOf(const Ref<T>& first) {
    return first.Id();
}
template <class T>
ObjectId OwnerOf(const T& first) {
    return IdOf(std::addressof(first));
}

struct PromiseBase {
    explicit PromiseBase(std::shared_ptr<TaskState> state) : state(std::move(state)) {}

    struct Finish : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const noexcept { state->Finish(); }
        TaskState* state;
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {{}, state.get()}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }

    std::shared_ptr<TaskState> state;
};

template <class T>
struct Returning : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<TaskValue<T>&>(*state).value.emplace(std::move(value)); }
};
template <>
struct Returning<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

}  // namespace detail

// A task whose result does not matter: enough to watch it, wait for it or stop it.
class AnyTask {
public:
    // An empty task counts as done.
    AnyTask() = default;
    explicit AnyTask(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool IsFaulted() const { return _state && _state->IsDone() && _state->HasError(); }
    // Drops the coroutine where it waits, together with the coroutines of the same owner that it is waiting for.
    void Stop() const {
        if (_state) _state->Stop();
    }
    // An uncollected exception is logged when the last handle goes. A handle that is kept for long should not delay it.
    void LogFailureAtOnce() const {
        if (_state) _state->LogFailureAtOnce();
    }

    bool await_ready() const noexcept { return IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiter) const {
        waiter.promise().state->SuspendOn(_state);
    }
    void await_resume() const {
        if (_state) _state->RethrowIfFailed();
    }

protected:
    std::shared_ptr<detail::TaskState> _state;
};

template <class T>
class Task : public AnyTask {
public:
    struct promise_type : detail::Returning<T> {
        promise_type() : detail::Returning<T>(std::make_shared<detail::TaskValue<T>>()) {}
        template <class First, class... Rest>
        explicit promise_type(const First& first, const Rest&...) : promise_type() {
            this->state->SetOwner(detail::OwnerOf(first));
        }
        Task get_return_object() {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
    };

    using AnyTask::AnyTask;

    // The result of a finished task; throws what it threw. A result that cannot be copied can be taken once.
    T Result() const {
        AnyTask::await_resume();
        if constexpr (!std::is_void_v<T>) {
            if (!_state) throw std::bad_optional_access();
            auto& value = static_cast<detail::TaskValue<T>&>(*_state).value.value();
            if constexpr (std::is_copy_constructible_v<T>) {
                return value;
            } else {
                return std::move(value);
            }
        }
    }
    T await_resume() const { return Result(); }
};

// Completes a task by hand, as from a callback. Copies share the task; only the first outcome counts.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }
    // False once nobody is left who could ever look at the result.
    bool IsWanted() const { return _state->IsAwaited() || (!_state->WasAwaited() && _state.use_count() > 1); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (IsDone()) return;
        if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
        _state->Finish();
    }
    void SetException(std::exception_ptr error) const {
        if (IsDone()) return;
        _state->SetError(std::move(error));
        _state->Finish();
    }
    void Cancel() const { _state->Stop(); }

private:
    std::shared_ptr<detail::TaskValue<T>> _state = std::make_shared<detail::TaskValue<T>>();
};

}  // namespace yumbo
