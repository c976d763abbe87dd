// The figures of one run, each beside the bound it should keep.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace yumbo::bench {

struct Figure {
    std::string name;
    std::string meaning;
    double value = 0;
    std::optional<double> atMost;
    std::optional<double> atLeast;

    bool Misses() const { return (atMost && value > *atMost) || (atLeast && value < *atLeast); }
};

using Report = std::vector<Figure>;

std::string AsTable(const Report& report);
// One object of names and values.
std::string AsJson(const Report& report);

}  // namespace yumbo::bench
