/*
 * Reads, writes and converts the variant that holds one JSON value. Read picks by the reader's
 * current token: a container start hands the reader on to a new JsonDict or JsonList, other value
 * tokens are taken as they are. Write and TryConvert both visit the variant, so the order of their
 * compile-time branches decides how each held type is treated.
 */
#include "framework/json/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

#include <fmt/format.h>

#include "framework/json/JsonDict.h"
#include "framework/json/JsonList.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonStringWriter.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo::JsonValues {
namespace {

// The container is filled while it is still mutable and only then shared as const. When its Read
// fails, the partly filled container is dropped as a whole.
template <class Container>
std::optional<JsonValue> ReadNested(JsonReader& reader) {
    auto nested = std::make_shared<Container>();
    if (!nested->Read(reader)) return std::nullopt;
    return std::shared_ptr<const Container>(std::move(nested));
}

// With "0.0##" one decimal is required and two are optional: 1.5 is first written as "1.500", then
// loses at most two zeros and ends as "1.5", while 2 ends as "2.0". A format without a point gives
// an empty `decimals` and so no decimals.
std::string FormatFloat(float value, std::string_view format) {
    const std::string_view decimals = format.substr(std::min(format.find('.'), format.size()));
    const auto required = std::ranges::count(decimals, '0');
    auto optional = std::ranges::count(decimals, '#');

    std::string text = fmt::format("{:.{}f}", value, required + optional);
    for (; optional > 0 && text.ends_with('0'); --optional) text.pop_back();
    // When no decimal is required the point can be left over: 2 in "0.##" goes from "2.00" to "2."
    // to "2".
    if (text.ends_with('.')) text.pop_back();
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    const std::string trimmed = StringExtensions::Trim(text);
    if constexpr (std::is_same_v<T, bool>) {
        if (StringExtensions::EqualsIgnoreCase(trimmed, "true")) return true;
        if (StringExtensions::EqualsIgnoreCase(trimmed, "false")) return false;
    } else {
        // from_chars does not accept a leading plus, so it is skipped here. "+-5" keeps its plus
        // and therefore fails instead of being read as -5.
        const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
        const char* end = trimmed.data() + trimmed.size();
        T number{};
        const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, number);
        // The whole trimmed text must be used up. "1.5" is no int32_t, because parsing stops at
        // the point, although the number 1.5 converts and rounds to 2.
        if (error == std::errc() && stop == end) return number;
    }
    return std::nullopt;
}

// The string case comes first so that a boolean becomes "true" or "false" and not a digit.
template <class T, class Number>
std::optional<T> FromNumber(Number number) {
    if constexpr (std::is_same_v<T, std::string>) {
        return fmt::to_string(number);
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<Number, bool>) {
        // A number converted to bool is true for anything but zero, so 0.5 gives true.
        return static_cast<T>(number);
    } else if constexpr (std::is_integral_v<Number>) {
        return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    } else {
        // The upper bound is the negated minimum, a power of two that double holds exactly; the
        // maximum of int64_t would be rounded up. For int32_t, 2147483647.5 rounds to 2147483648
        // and is refused. NaN fails both comparisons and gives nothing.
        constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
        const double whole = std::nearbyint(static_cast<double>(number));
        return whole >= kLowest && whole < -kLowest ? std::optional(static_cast<T>(whole)) : std::nullopt;
    }
}

}  // namespace

std::optional<JsonValue> Read(JsonReader& reader) {
    if (reader.Token() == JsonToken::ObjectStart) return ReadNested<JsonDict>(reader);
    if (reader.Token() == JsonToken::ArrayStart) return ReadNested<JsonList>(reader);
    // This relies on the order of JsonToken: each token from Int on counts as a plain value, so
    // moving enumerators changes what is accepted.
    if (reader.Token() >= JsonToken::Int) return reader.Value();
    return std::nullopt;
}

void Write(std::ostream& writer, const JsonValue& value, std::string_view floatFormat) {
    std::visit(
        [&]<class Held>(const Held& held) {
            if constexpr (std::is_same_v<Held, std::nullptr_t>) {
                writer << "null";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                JsonStringWriter::Write(writer, held);
            } else if constexpr (std::is_same_v<Held, float>) {
                writer << FormatFloat(held, floatFormat);
            } else if constexpr (std::is_arithmetic_v<Held>) {
                writer << fmt::to_string(held);
            } else {
                held->Write(writer);
            }
        },
        value);
}

template <class T>
std::optional<T> TryConvert(const JsonValue& value) {
    return std::visit(
        []<class Held>(const Held& held) -> std::optional<T> {
            // A value that already has the wanted type is returned unchanged, so a string is not
            // trimmed on its way to a string.
            if constexpr (std::is_same_v<Held, T>) {
                return held;
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return Parse<T>(held);
            } else if constexpr (std::is_arithmetic_v<Held>) {
                return FromNumber<T>(held);
            } else {
                return std::nullopt;
            }
        },
        value);
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here.
template std::optional<std::string> TryConvert(const JsonValue&);
template std::optional<bool> TryConvert(const JsonValue&);
template std::optional<int32_t> TryConvert(const JsonValue&);
template std::optional<int64_t> TryConvert(const JsonValue&);
template std::optional<float> TryConvert(const JsonValue&);
template std::optional<double> TryConvert(const JsonValue&);

}  // namespace yumbo::JsonValues
