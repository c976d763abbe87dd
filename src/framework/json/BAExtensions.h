#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "engine/core/Record.h"
#include "engine/scene/Node.h"
#include "framework/utility/TypeName.h"

namespace yumbo::BAExtensions {

int ToIntOrDefault(std::string_view s, int defval);

// The same on every platform: h * 31 + c over the UTF-16 code units.
int32_t GetCrossPlatformHashCode(std::string_view s);

// Copies the fields that the component's class lists with RECORD. Throws when the two are not of the very same class.
template <Described T>
T& CopyComponent(T& component, const T& other) {
    if (typeid(component) != typeid(other)) {
        throw std::logic_error(fmt::format("Type mismatch when copying components; {} <- {}",
                                           FullTypeName(typeid(component)), FullTypeName(typeid(other))));
    }
    using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { component.*field.pointer = other.*field.pointer; });
    return component;
}

template <Described T>
T& AddComponent(Node& node, const T& copyFrom) {
    return CopyComponent(node.Add<T>(), copyFrom);
}

// Calls `action(item, index)`.
void EnumerateEach(auto&& items, auto action) {
    int index = 0;
    for (auto&& item : items) action(item, index++);
}

}  // namespace yumbo::BAExtensions
