#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "framework/localization/FSTextSetting.h"

namespace yumbo {

// A language's number is its column in the table.
enum class ELanguage { ENG, FA };
NAMED_ENUM(ELanguage, ENG, FA)

// The framework's own two-language text table. The game's texts go through ILocalizeDetect instead.
class ILocalization {
public:
    virtual ~ILocalization() = default;

    virtual ELanguage CurrentLanguage() const = 0;
    virtual void ChangeLanguage(ELanguage language) = 0;
    virtual const Callback<>& OnLanguageChange() const = 0;
    virtual void SetOnLanguageChange(Callback<> callback) = 0;

    // Warns and gives nothing when the key, or its text in the current language, is missing. Farsi comes shaped.
    virtual std::optional<std::string> GetText(const std::string& key) const = 0;
    // The defaults when the current language has no entry.
    virtual FSTextSetting GetTextSetting() const = 0;
};

}  // namespace yumbo
