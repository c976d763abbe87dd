// Class-wide state that dies with the world, so that a test can quit the game and start it again in one process.
// Local<T>() makes the world's one T on first use. If T is a System, the world also runs it every frame.
// Main thread only.
#pragma once

#include <cstddef>
#include <type_traits>

namespace yumbo {

// The steps of a frame, in order.
enum class Phase { Begin, Input, FixedUpdate, Update, Routines, Animate, LateUpdate, Layout, EndOfFrame, Cleanup };

class System {
public:
    virtual ~System() = default;
    // Called for every phase; FixedUpdate comes zero or more times a frame.
    virtual void Run(Phase phase) = 0;
    virtual void OnPause(bool paused) {}
    virtual void OnFocus(bool focused) {}
    virtual void OnQuit() {}
    // Before any local state is destroyed.
    virtual void OnShutDown() {}
};

namespace detail {
size_t NewLocalIndex();
void* FindLocal(size_t index);
void AdoptLocal(size_t index, void* value, void (*destroy)(void*), System* system);
}  // namespace detail

template <class T>
T& Local() {
    static const size_t index = detail::NewLocalIndex();
    if (void* found = detail::FindLocal(index)) return *static_cast<T*>(found);
    T* made = new T();
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = made;
    detail::AdoptLocal(index, made, [](void* value) { delete static_cast<T*>(value); }, system);
    return *made;
}

}  // namespace yumbo
