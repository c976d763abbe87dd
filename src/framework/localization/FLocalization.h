/*
 * Keeps the current language, one change callback and an optional config, from which texts and
 * settings are looked up.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/localization/FSLocalizationConfig.h"

namespace yumbo {

// Reads its table when it starts. No scene of this game holds one.
class FLocalization : public Component, public ILocalization {
public:
    // Without a config Start does nothing, GetText warns and GetTextSetting gives the defaults.
    explicit FLocalization(std::optional<FSLocalizationConfig> config = {}) : _config(std::move(config)) {}

    ELanguage CurrentLanguage() const override { return _currentLanguage; }
    void ChangeLanguage(ELanguage language) override;
    const Callback<>& OnLanguageChange() const override { return _onLanguageChange; }
    void SetOnLanguageChange(Callback<> callback) override { _onLanguageChange = std::move(callback); }

    std::optional<std::string> GetText(const std::string& key) const override;
    FSTextSetting GetTextSetting() const override;

private:
    void Start() override;
    // ENG is 0 and FA is 1, so reordering ELanguage would swap the columns.
    size_t Column() const { return static_cast<size_t>(_currentLanguage); }

    std::optional<FSLocalizationConfig> _config;
    // Holds until Start takes the config's default language.
    ELanguage _currentLanguage = ELanguage::ENG;
    Callback<> _onLanguageChange;
};

}  // namespace yumbo
