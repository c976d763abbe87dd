// The localization service: the text table, the chosen language, and the widget kit's way to both. The application root
// owns it.
#pragma once

#include "engine/core/Object.h"
#include "look/Localizer.h"
#include "player/api/ILocalizeDetect.h"
#include "player/localization/LocalizeDataCollection.h"

namespace yumbo {

class LocalizeDetect final : public Object, public ILocalizeDetect, public look::Localizer {
public:
    // The preference that holds the language's number.
    static constexpr const char* LANGUAGE_CACH_ID = "LCID";

    explicit LocalizeDetect(LocalizeDataCollection table = LocalizeDataCollection::Load());

    // Has every view fill in its texts. Called once when play begins.
    void Initialization();

    // `IsRTL` for code that has no service at hand.
    static bool IsRight2Left();

    Signal<>& OnLocalize() override { return _onLocalize; }
    bool IsRTL() const override { return yumbo::IsRightToLeft(_currentLanguage); }
    LanguageType CurrentLanguage() const override { return _currentLanguage; }
    void SetCurrentLanguage(LanguageType language) override;

    std::string GetTermTranslation(std::string_view term) const override;
    std::string GetTermTranslation(std::string_view term, LanguageType language) const override;
    std::string GetTermTranslationNoneToRorevuz(std::string_view term) const override;
    std::string GetTermTranslationToRorevuzDetectColor(std::string_view term) const override;
    Sprite GetLocalizedSprite(std::string_view key) const override;

    std::string TextOf(std::string_view key) const override;
    std::string TextOfCount(std::string_view key, int64_t count) const override;
    std::string Shape(std::string_view text) const override;
    std::string LocalDigits(std::string_view text) const override;
    std::string_view ThousandsMark() const override;
    bool IsRightToLeft() const override { return IsRTL(); }
    bool UsesPersianDigits() const override { return _currentLanguage == LanguageType::Frsi; }

private:
    void RefreshViews();

    LocalizeDataCollection _dataCollection;
    LanguageType _currentLanguage = LanguageType::English;
    Signal<> _onLocalize;
};

}  // namespace yumbo
