// Reading what the server sends. Nothing here throws or logs: a text that is not what it should be gives no value, and
// none of it, which may hold a password or a token, ends up in an error message.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "engine/core/Workers.h"

namespace yumbo {

// A whole decimal number in range; a sign and white space around it are allowed.
template <std::signed_integral Number>
std::optional<Number> ReadNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Data>
Task<std::optional<Data>> ReadRecordOnWorker(std::string text) {
    return RunOnWorker([text = std::move(text)] { return TryFromJsonText<Data>(text); });
}

}  // namespace yumbo
