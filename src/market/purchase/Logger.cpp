/*
 * Writes the market's log lines through one set of settings, loaded on first use or given by
 * SetConfig.
 */
#include "market/purchase/Logger.h"

#include <cmath>

#include "engine/core/Local.h"
#include "engine/scene/Assets.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo {
namespace {

struct KeptLogSettings {
    std::shared_ptr<const MarketLogSettings> settings;
};

void Write(LogLevel level, const std::string& message) {
    auto& settings = Local<KeptLogSettings>().settings;
    // Once a load succeeds the settings are kept. While the resource is missing, the log call
    // itself throws and the next one tries again.
    if (!settings) settings = Assets::Load<MarketLogSettings>(Assets::kResources, "MarketLogSettings");
    if (!settings) throw std::runtime_error("MarketLogSettings missing!");
    if (settings->_logAssert)
        Log::Write(level, StringExtensions::Replace(settings->PublishedLogFormat, "{0}", message));
}

}  // namespace

// Clamps each channel to 0..1, scales and rounds it, and drops alpha: 0.5 gives 127.5, rounded to
// 128, so "80". The default colour gives "#0000FF".
std::string MarketLogSettings::ColorString() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(_color.r), byte(_color.g), byte(_color.b));
}

namespace market::Logger {

void Log(const std::string& message) { Write(LogLevel::Info, message); }
void LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void LogError(const std::string& message) { Write(LogLevel::Error, message); }
void LogException(const std::exception& exception) { LogError(exception.what()); }

// Called before the first line, this spares the load; called later, it changes the lines that
// follow.
void SetConfig(MarketLogSettings settings) {
    Local<KeptLogSettings>().settings = std::make_shared<MarketLogSettings>(std::move(settings));
}

}  // namespace market::Logger
}  // namespace yumbo
