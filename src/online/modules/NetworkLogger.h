// The module client's log: the game's own, with a prefix, and with each level switched on or off by "NetworkConfig".
#pragma once

#include <exception>
#include <string_view>

namespace yumbo {

struct LogConfig;

namespace NetworkLogger {

void SetConfig(const LogConfig& config);
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogException(const std::exception& exception);

}  // namespace NetworkLogger
}  // namespace yumbo
