// An aid for translators: writes the English and Farsi columns of the table as comma-separated lines, unquoted.
#pragma once

#include <filesystem>

namespace yumbo {

class LocalizeDataCollection;

namespace convertLocalizeDataToExcel {

// A failure is logged, and reported as false.
bool Convert(const LocalizeDataCollection& data, const std::filesystem::path& file = "./Localizedata.csv");

}  // namespace convertLocalizeDataToExcel
}  // namespace yumbo
