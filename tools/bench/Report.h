// The figures of one run, and how they are printed beside the bounds they should keep.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace yumbo::bench {

using Figures = std::map<std::string, double>;

// A wait that outlasted the client's patience. It is longer than any bound, and printed as kTimedOutText, in the table
// and in JSON alike, so that the figures beside it are kept.
inline constexpr double kTimedOut = std::numeric_limits<double>::infinity();
inline constexpr const char* kTimedOutText = "timed out";

std::string AsTable(const Figures& figures);
// One object of names and values: numbers, or kTimedOutText.
std::string AsJson(const Figures& figures);
Figures FromJson(const std::string& text);

// The value that `share` of them do not exceed.
double Percentile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

}  // namespace yumbo::bench
