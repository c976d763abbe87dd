/*
 * Appends lines to one file: Write builds a JSON event and WriteLine takes text as it is, and both
 * go through the same size check and error catch.
 */
#include "standins/analytics/EventFile.h"

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"

namespace yumbo {

EventFile::EventFile(const std::filesystem::path& name) : _path(Device::DataFolder() / name) {}

void EventFile::Write(std::string_view name, const AnalyticsParameters& data) {
    const auto build = [&](Json& line) {
        json::MakeObject(line);
        WriteJson(json::Put(line, "time"), DateTime::UtcNow());
        WriteJson(json::Put(line, "event"), std::string(name));
        Json& values = json::Put(line, "data");
        json::MakeObject(values);
        for (const AnalyticsParameter& parameter : data) {
            std::visit([&](const auto& value) { WriteJson(json::Put(values, parameter.name), value); },
                       parameter.value);
        }
    };
    WriteLine(json::PrintBuilt(build, -1));
}

void EventFile::WriteLine(const std::string& line) {
    namespace fs = std::filesystem;
    try {
        if (!fs::exists(_path)) {
            fs::create_directories(_path.parent_path());
        } else if (fs::file_size(_path) + line.size() >= kMaxBytes) {
            // The >= leaves room for the newline: at 262,100 bytes a line of 43 still fits, making
            // 262,144, while one of 44 moves the file away first. An earlier ".old" is replaced.
            fs::rename(_path, fs::path(_path) += ".old");
        }
        files::Append(_path, line + '\n');
    } catch (const std::system_error& error) {
        // The exchange sets the flag and gives its old value, so an EventFile logs only its first
        // failure.
        if (!std::exchange(_hasFailed, true)) Log::Warning("Cannot write {}: {}", _path.string(), error.what());
    }
}

}  // namespace yumbo
