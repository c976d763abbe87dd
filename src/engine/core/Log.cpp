#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <list>
#include <mutex>

#include <unistd.h>

namespace yumbo {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::list<Log::Listener> listeners;
    LogLevel printLevel = LogLevel::Info;
    std::atomic<int> errors = 0;
    const bool terminal = isatty(STDERR_FILENO) != 0;
};

LogState& State() {
    static LogState state;
    return state;
}

// The terminal code for a markup tag, or null if the text is no tag.
const char* CodeFor(std::string_view tag) {
    if (tag == "b") return "\033[1m";
    if (tag == "/b") return "\033[22m";
    if (tag == "/color") return "\033[39m";
    if (tag == "color=red") return "\033[31m";
    if (tag == "color=green") return "\033[32m";
    if (tag == "color=yellow" || tag == "color=orange") return "\033[33m";
    if (tag.starts_with("color=")) return "\033[36m";
    if (tag == "i" || tag == "/i" || tag == "/size" || tag.starts_with("size=")) return "";
    return nullptr;
}

std::string RenderMarkup(std::string_view message, bool asColor) {
    std::string out;
    for (size_t i = 0; i < message.size(); ++i) {
        const size_t end = message[i] == '<' ? message.find('>', i) : std::string_view::npos;
        const char* code = end == std::string_view::npos ? nullptr : CodeFor(message.substr(i + 1, end - i - 1));
        if (code) {
            if (asColor) out += code;
            i = end;
        } else {
            out += message[i] == '\033' ? '?' : message[i];
        }
    }
    return asColor ? out + "\033[0m" : out;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (level == LogLevel::Error) ++state.errors;
    if (level >= state.printLevel) {
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)],
                     RenderMarkup(message, state.terminal).c_str());
    }
    for (const Listener& listener : state.listeners) listener(level, RenderMarkup(message, false));
}

void Log::Exception(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& exception) {
        Error("Exception: {}", exception.what());
    } catch (...) {
        Error("Exception of unknown type");
    }
}

int Log::ErrorCount() { return State().errors; }

void Log::SetPrintLevel(LogLevel level) {
    const std::scoped_lock lock(State().mutex);
    State().printLevel = level;
}

Log::Subscription Log::AddListener(Listener listener) {
    const std::scoped_lock lock(State().mutex);
    const auto entry = State().listeners.insert(State().listeners.end(), std::move(listener));
    return {&*entry, [entry](void*) {
                const std::scoped_lock lock(State().mutex);
                State().listeners.erase(entry);
            }};
}

}  // namespace yumbo
