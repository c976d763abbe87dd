// Where a stand-in for an outside service writes what it was sent: one line of JSON for each call, in the data folder.
// A full file becomes "<name>.old", so that the two together stay bounded. Writing never throws.
#pragma once

#include <filesystem>

#include "services/sdk/AnalyticsParameters.h"

namespace yumbo {

class EventFile {
public:
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    // `name` is relative to the data folder.
    explicit EventFile(const std::filesystem::path& name);

    // {"time":..., "event":name, "data":{...}}
    void Write(std::string_view name, const AnalyticsParameters& data = {});
    void WriteLine(const std::string& line);

private:
    std::filesystem::path _path;
    bool _hasFailed = false;
};

}  // namespace yumbo
