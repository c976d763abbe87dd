// Success or failure of one of a store controller's own steps, with a value if the step has one.
#pragma once

#include <optional>
#include <ranges>
#include <string>

#include <fmt/format.h>

namespace yumbo::market {

// A default-made result counts as a failure until told otherwise. The factories fill the fields by
// position, so the order of the three members matters.
struct Result {
    bool IsSuccessful = false;
    std::string Message{};
    std::string StackTrace{};

    static Result SuccessfulResult() { return {true}; }
    static Result FailedResult(std::string message, std::string stackTrace = {}) {
        return {false, std::move(message), std::move(stackTrace)};
    }

    std::string ToString() const {
        std::string text = IsSuccessful ? "IsSuccessful: True" : "IsSuccessful: False";
        if (!Message.empty()) text += ", message: " + Message;
        if (!StackTrace.empty()) text += ", stackTrace: " + StackTrace;
        return text;
    }
};

template <class T>
struct ResultOf : Result {
    std::optional<T> Data{};

    // Hides the base version so that the return type is ResultOf. The base part takes the failure
    // and Data stays empty.
    static ResultOf FailedResult(std::string message, std::string stackTrace = {}) {
        return {Result::FailedResult(std::move(message), std::move(stackTrace))};
    }

    std::string ToString() const {
        // Data alone decides whether a value is printed, not IsSuccessful.
        if (!Data) return Result::ToString();
        std::string data;
        // Strings are ranges as well, so they are excluded here and print whole. A vector of 1 and
        // 2 prints each element followed by a line break.
        if constexpr (std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>) {
            for (const auto& element : *Data) data += fmt::format("{}\n", element);
        } else {
            data = fmt::to_string(*Data);
        }
        return Result::ToString() + ", data: [ " + data + "]";
    }
};

}  // namespace yumbo::market
