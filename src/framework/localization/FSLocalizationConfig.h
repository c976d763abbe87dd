#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/localization/ILocalization.h"

namespace yumbo {

// The settings of FLocalization, and the table that they name.
struct FSLocalizationConfig {
    static constexpr std::string_view LOG_PREFIX = "<b><color=orange>[Localization]</color></b>";

    ELanguage _defaultLanguage = ELanguage::FA;
    std::string _csvFileName;             // a built-in resource
    std::vector<FSTextSetting> _setting;  // by language
    std::map<std::string, std::vector<std::string>> _data;

    // Fills the table from lines of "key,English,Farsi" below a header. Fields are neither quoted nor trimmed.
    void LoadCSVFile();
};
RECORD(FSLocalizationConfig, _defaultLanguage, _csvFileName, _setting)

}  // namespace yumbo
