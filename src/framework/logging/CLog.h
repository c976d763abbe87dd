#pragma once

#include <string_view>

namespace yumbo {

class Node;

// Writes a line with a coloured category, the sender if there is one, and the local time to the engine's log.
class CLog {
public:
    static constexpr std::string_view LOG = "LOG";
    static constexpr std::string_view LOG_WARNING = "LOG_WARNING";
    static constexpr std::string_view LOG_ERROR = "LOG_ERROR";
    static constexpr std::string_view LOG_EXCEPTION = "LOG_ERROR";

    static void Log(std::string_view message, const Node* sender, std::string_view category);
    static void Warning(std::string_view message, const Node* sender, std::string_view category);
    static void Error(std::string_view message, const Node* sender, std::string_view category);
    static void Exception(std::string_view message, const Node* sender, std::string_view category);
};

}  // namespace yumbo
