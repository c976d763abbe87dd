/*
 * Builds one rich-text line and passes it to the engine's log. The public methods differ in level,
 * colour and category, and share Write for the layout.
 */
#include "framework/logging/CLog.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/utility/DateTimeExtensions.h"

namespace yumbo {
namespace {

void Write(LogLevel level, std::string_view color, std::string_view category, const Node* sender,
           std::string_view message) {
    const auto colored = [&](const auto& text) { return fmt::format("<color={}>{}</color>", color, text); };
    // For category LOG, a sender named Coin in slot 7 adds " | Coin | 7 " between the category and
    // the time. Without a sender the time follows directly.
    const std::string senderPart =
        sender ? fmt::format(" | {} | {} ", colored(sender->Name()), colored(sender->InstanceId().slot)) : "";
    const std::string now = DateTimeExtensions::ToInvariantText(DateTime::Now());
    // The message is an argument, not part of the format, so braces in it are kept as they are.
    Log::Write(level, fmt::format("<b>{}{} | {} | {}</b>", colored(category), senderPart, colored(now), message));
}

}  // namespace

void CLog::Log(std::string_view message, const Node* sender, std::string_view category) {
    Write(LogLevel::Info, "lime", category, sender, message);
}

void CLog::Warning(std::string_view message, const Node* sender, std::string_view category) {
    Write(LogLevel::Warning, "yellow", category, sender, message);
}

void CLog::Error(std::string_view message, const Node* sender, std::string_view category) {
    Write(LogLevel::Error, "red", category, sender, message);
}

void CLog::Exception(std::string_view message, const Node* sender, std::string_view category) {
    // Exceptions go out as errors, with the same level and colour, and are told apart only by the
    // category's prefix.
    Error(message, sender, fmt::format(" Exception | {}", category));
}

}  // namespace yumbo
