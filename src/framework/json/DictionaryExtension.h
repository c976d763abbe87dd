#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Record.h"

namespace yumbo::DictionaryExtension {

// A member of a JSON object that must be there; null gives T's empty value. Throws std::out_of_range when it is missing
// and JsonError when it is of another type.
template <class T>
T GetValue(const Json& data, std::string_view key) {
    const Json* value = json::Find(data, key);
    if (!value) throw std::out_of_range("key:" + std::string(key) + " not found");
    return json::IsNull(*value) ? T{} : FromJson<T>(*value);
}

}  // namespace yumbo::DictionaryExtension
