// The log, safe to write from any thread. Messages may hold <b> and <color=...> markup, which a terminal shows as
// colour and a file does not get. Errors are counted, because tests and the driver treat any as a failure.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace yumbo {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view plainMessage)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(LogLevel level, std::string_view message);

    // Logs an exception as an error; by default the one being handled. A cancellation is not logged.
    static void Exception(std::exception_ptr error = std::current_exception());

    static int ErrorCount();
    // Entries below this level are not printed; listeners still get them.
    static void SetPrintLevel(LogLevel level);
    // The listener hears every entry for as long as its subscription lives. Calls to it never overlap.
    using Subscription = std::shared_ptr<void>;
    [[nodiscard]] static Subscription AddListener(Listener listener);
};

// Ends the tasks that wait for something which will never come. It is not an error.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

// An exception boundary: runs `action`, logs what it throws, and tells whether it came through.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        Log::Exception();
        return false;
    }
}

}  // namespace yumbo
