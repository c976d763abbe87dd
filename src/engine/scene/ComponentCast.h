// dynamic_cast for components, with the answer remembered for each pair of types. A cast that fails compares class
// names all the way up the hierarchy, and layout and drawing ask thousands of times a frame.
#pragma once

namespace yumbo {

class Component;

namespace detail {
using ComponentCaster = void* (*)(Component*);
void* CastRemembering(Component& component, ComponentCaster cast);
}  // namespace detail

template <class T>
T* ComponentCast(Component& component) {
    const auto cast = [](Component* from) -> void* { return dynamic_cast<T*>(from); };
    return static_cast<T*>(detail::CastRemembering(component, cast));
}

}  // namespace yumbo
