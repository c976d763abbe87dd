// The data sent with an analytics event: named values, in order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace yumbo {

// Pairs a name with a text, whole number, fraction or flag, copying the texts so that it outlives
// its sources.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double, bool> value;

    AnalyticsParameter(std::string_view key, std::string_view text) : name(key), value(std::string(text)) {}

    // The variant takes the type that fits without narrowing: an int becomes 64-bit, a float a
    // double, a bool stays.
    template <class T>
        requires std::is_arithmetic_v<T>
    AnalyticsParameter(std::string_view key, T number) : name(key), value(number) {}

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

}  // namespace yumbo
