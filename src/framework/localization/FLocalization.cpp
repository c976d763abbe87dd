/*
 * Serves texts and text settings for the current language, whose number picks the column in both
 * tables. Start sets the default language before it loads the table, without calling the change
 * callback.
 */
#include "framework/localization/FLocalization.h"

#include "player/api/CRorevuzConverter.h"

namespace yumbo {

void FLocalization::ChangeLanguage(ELanguage language) {
    // The language is stored first, so a callback that asks for texts gets them in the new one.
    _currentLanguage = language;
    _onLanguageChange();
}

std::optional<std::string> FLocalization::GetText(const std::string& key) const {
    constexpr std::string_view prefix = FSLocalizationConfig::LOG_PREFIX;
    if (!_config || !_config->_data.contains(key)) {
        Log::Warning("{} The {} key is not exist in Localization system.", prefix, key);
        return std::nullopt;
    }
    const std::vector<std::string>& texts = _config->_data.at(key);
    // A row may be short: with one text only, FA asks for column 1 and is refused here.
    if (Column() >= texts.size()) {
        Log::Warning("{} The {} key has not value in {} language.", prefix, key, EnumName(_currentLanguage));
        return std::nullopt;
    }
    return _currentLanguage == ELanguage::FA ? CRorevuzConverter::ToRorevuz(texts[Column()]) : texts[Column()];
}

FSTextSetting FLocalization::GetTextSetting() const {
    return _config && Column() < _config->_setting.size() ? _config->_setting[Column()] : FSTextSetting{};
}

void FLocalization::Start() {
    if (!_config) return;
    _currentLanguage = _config->_defaultLanguage;
    _config->LoadCSVFile();
}

}  // namespace yumbo
