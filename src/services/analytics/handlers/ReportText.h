// The few ways of writing a value that the analytics services have in common.
#pragma once

#include <string>
#include <string_view>

namespace yumbo {

inline constexpr std::string_view kReportedCurrency = "USD";

inline std::string ReportedLevel(int levelNumber) { return "Level" + std::to_string(levelNumber); }

inline std::string_view YesOrNo(bool flag) { return flag ? "yes" : "no"; }

}  // namespace yumbo
