#pragma once

// How JsonDict and JsonList turn stored values into typed ones. A null pointer stands for a missing member.

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "framework/json/JsonValue.h"

namespace yumbo::JsonEncoding {

// Converts a stored value of one of the accepted kinds; otherwise empties `value` and gives false.
template <class... Accepted, class T>
bool Take(const JsonValue* stored, T& value) {
    const bool isAccepted = stored && (std::holds_alternative<Accepted>(*stored) || ...);
    const std::optional<T> converted = isAccepted ? JsonValues::TryConvert<T>(*stored) : std::nullopt;
    value = converted.value_or(T{});
    return converted.has_value();
}

// A colour is a list of four floats: r, g, b, a.
JsonValue FromColor(Color color);
bool TakeColor(const JsonValue* stored, Color& value);

// Throws std::invalid_argument for null and std::bad_variant_access for any other value that is no text.
DateTime ToDateTime(const JsonValue& stored);

}  // namespace yumbo::JsonEncoding
