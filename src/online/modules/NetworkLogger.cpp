/*
 * Passes messages to the game log if the switch of their level is on. The switches sit in the
 * Local LogConfig, which SetConfig replaces as a whole.
 */
#include "online/modules/NetworkLogger.h"

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "online/modules/NetworkServiceConfig.h"

namespace yumbo {
namespace {

// The gate picks the switch to test. It is read at the time of the call, so a new config counts
// from the next message on.
void Write(bool LogConfig::* gate, LogLevel level, std::string_view text) {
    if (Local<LogConfig>().*gate) Log::Write(level, fmt::format("---NETWORK--- {}", text));
}

// Parts outside 0 to 1 are clamped, and alpha is left out: 0.5 becomes 127.5, rounds to 128 and
// prints as 80.
std::string RgbText(Color color) {
    const auto byte = [](float part) { return std::lround(Clamp01(part) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

std::string LogConfig::ColorAssertString() const { return RgbText(_colorAssert); }
std::string LogConfig::ColorWarningsString() const { return RgbText(_colorWarnings); }
std::string LogConfig::ColorErrorsString() const { return RgbText(_colorErrors); }

void NetworkLogger::SetConfig(const LogConfig& config) { Local<LogConfig>() = config; }
void NetworkLogger::Log(std::string_view text) { Write(&LogConfig::_logAssert, LogLevel::Info, text); }
void NetworkLogger::LogWarning(std::string_view text) { Write(&LogConfig::_logWarnings, LogLevel::Warning, text); }
void NetworkLogger::LogError(std::string_view text) { Write(&LogConfig::_logErrors, LogLevel::Error, text); }
void NetworkLogger::LogException(const std::exception& exception) { LogError(exception.what()); }

}  // namespace yumbo
