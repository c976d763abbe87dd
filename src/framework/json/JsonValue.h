#pragma once

// One value of a JsonDict or JsonList, and what the two containers do alike with their values.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace yumbo {

class JsonDict;
class JsonList;
class JsonReader;

// Nested containers are shared and immutable, so documents copy cheaply and cannot hold themselves.
using JsonValue = std::variant<std::nullptr_t, std::string, bool, int32_t, int64_t, float, double,
                               std::shared_ptr<const JsonDict>, std::shared_ptr<const JsonList>>;

namespace JsonValues {

inline constexpr std::string_view kDefaultFloatFormat = "{0:0.000}";

// The value that begins at the reader's current token; nothing when it is broken.
std::optional<JsonValue> Read(JsonReader& reader);

// Of the format, only the digits after the point count: "0" is always written, "#" unless it is a trailing zero.
void Write(std::ostream& writer, const JsonValue& value, std::string_view floatFormat);

// General conversion to std::string, bool, int32_t, int64_t, float or double: fractions round half to even, texts are
// parsed, booleans count as 1 and 0. Nothing when the value does not convert or fit.
template <class T>
std::optional<T> TryConvert(const JsonValue& value);

// Throws std::bad_variant_access in place of giving nothing.
template <class T>
T Convert(const JsonValue& value) {
    if (auto converted = TryConvert<T>(value)) return *std::move(converted);
    throw std::bad_variant_access();
}

// The nested container, or null when the value is anything else.
template <class Container>
const Container* As(const JsonValue& value) {
    const auto* nested = std::get_if<std::shared_ptr<const Container>>(&value);
    return nested ? nested->get() : nullptr;
}

}  // namespace JsonValues
}  // namespace yumbo
