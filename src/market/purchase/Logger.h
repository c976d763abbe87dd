// The market's own lines in the engine's log, as the resource "MarketLogSettings" wants them.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Record.h"

namespace yumbo {

struct MarketLogSettings {
    bool _logAssert = true;  // the one switch that counts, for every level
    bool _logWarnings = true;
    bool _logErrors = true;
    Color _color{0, 0, 1, 1};
    std::string EditorLogFormat = "<color={0}> {1} </color>";
    std::string PublishedLogFormat = "---Market--- {0}";

    // "#RRGGBB".
    std::string ColorString() const;
};
RECORD(MarketLogSettings, _logAssert, _logWarnings, _logErrors, _color, EditorLogFormat, PublishedLogFormat)

namespace market::Logger {

void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
void LogException(const std::exception& exception);
void SetConfig(MarketLogSettings settings);

}  // namespace market::Logger
}  // namespace yumbo
