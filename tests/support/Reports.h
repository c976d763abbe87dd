// What the analytics stand-ins have written to their files in the game's data folder.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"

namespace yumbo {

// The lines that a service has received and that hold the fragment, as "event value value ...".
inline std::vector<std::string> Received(const std::string& service, const std::string& fragment) {
    std::vector<std::string> reports;
    std::ifstream file(Device::DataFolder() / "analytics" / (service + ".jsonl"));
    for (std::string line; std::getline(file, line);) {
        const Json entry = Json::parse(line);
        std::string report = entry["event"];
        for (const Json& value : entry["data"])
            report += " " + (value.is_string() ? value.get<std::string>() : value.dump());
        if (line.find(fragment) != std::string::npos) reports.push_back(report);
    }
    return reports;
}

}  // namespace yumbo
