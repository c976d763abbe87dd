#include "bench/Report.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace yumbo::bench {

std::string AsTable(const Report& report) {
    constexpr auto kRow = "{:<20} {:>10}  {:<14} {:<5} {}\n";
    std::string table = fmt::format(kRow, "name", "value", "bound", "", "what");
    for (const Figure& figure : report) {
        std::string bound;
        if (figure.atMost) bound = fmt::format("at most {:g}", *figure.atMost);
        if (figure.atLeast) bound = fmt::format("at least {:g}", *figure.atLeast);
        const char* verdict = bound.empty() ? "" : figure.Misses() ? "MISS" : "ok";
        table += fmt::format(kRow, figure.name, fmt::format("{:.2f}", figure.value), bound, verdict, figure.meaning);
    }
    return table;
}

std::string AsJson(const Report& report) {
    auto json = nlohmann::ordered_json::object();
    for (const Figure& figure : report) json[figure.name] = figure.value;
    return json.dump() + '\n';
}

}  // namespace yumbo::bench
