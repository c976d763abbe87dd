/*
 * Joins the text table to the chosen language and serves the result to game code and to the widget
 * kit. The constructor registers the service and restores the language; views are first told to
 * fill in their texts by Initialization, and again on each language change. Some getters return
 * text already in visual order, while TextOf and TextOfCount keep reading order and leave that
 * step to Shape.
 */
#include "player/localization/LocalizeDetect.h"

#include <fmt/format.h>

#include "engine/core/Local.h"
#include "engine/core/Preferences.h"
#include "engine/text/Fonts.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/CRorevuzConverter.h"
#include "player/api/PluralRules.h"
#include "player/localization/DisplayShaping.h"

namespace yumbo {

LocalizeDetect::LocalizeDetect(LocalizeDataCollection table) : _dataCollection(std::move(table)) {
    CServiceLocator::Register<ILocalizeDetect>(this);
    look::SetLocalizer(*this);

    const int stored = Preferences::GetInt(LANGUAGE_CACH_ID, -1);
    // A missing preference reads as -1 and fails the range check, as does a number past the last
    // language; English then stays and is written back.
    if (stored >= 0 && stored < kLanguageCount) _currentLanguage = static_cast<LanguageType>(stored);
    Preferences::SetInt(LANGUAGE_CACH_ID, static_cast<int>(_currentLanguage));
}

namespace {

// Chinese, Japanese and Korean share code points that are drawn differently in each, so the
// language decides the glyphs. Every language not named here gets the simplified forms.
HanForms HanFormsOf(LanguageType language) {
    switch (language) {
        case LanguageType::Japanes: return HanForms::Japanese;
        case LanguageType::Korean: return HanForms::Korean;
        case LanguageType::ChineseTraditional: return HanForms::Traditional;
        default: return HanForms::Simplified;
    }
}

}  // namespace

void LocalizeDetect::Initialization() { RefreshViews(); }

// Goes through the widget kit's localizer, which the constructor sets, so the service must exist
// first.
bool LocalizeDetect::IsRight2Left() { return look::CurrentLocalizer().IsRightToLeft(); }

void LocalizeDetect::SetCurrentLanguage(LanguageType language) {
    // Set before the refresh, because views read the language while they fill in their texts.
    _currentLanguage = language;
    Preferences::SetInt(LANGUAGE_CACH_ID, static_cast<int>(language));
    RefreshViews();
}

void LocalizeDetect::RefreshViews() {
    // Fonts change first, so that views refreshed by the next two calls already find the right
    // glyphs.
    Local<Fonts>().SetHanForms(HanFormsOf(_currentLanguage));
    look::NotifyLanguageChanged();
    _onLocalize();
}

std::string LocalizeDetect::GetTermTranslation(std::string_view term) const {
    return GetTermTranslation(term, _currentLanguage);
}

std::string LocalizeDetect::GetTermTranslation(std::string_view term, LanguageType language) const {
    const std::string text = _dataCollection.Translate(term, language);
    // The ignoreRTL tags must go before shaping: mirroring can put the closing tag ahead of the
    // opening one, and ApplyRTLfix would then skip the pair.
    return IsRTL() ? CRorevuzConverter::ToRorevuz(ApplyRTLfix(text)) : text;
}

// The cell as stored, with any ignoreRTL tags still in it.
std::string LocalizeDetect::GetTermTranslationNoneToRorevuz(std::string_view term) const {
    return _dataCollection.Translate(term, _currentLanguage);
}

std::string LocalizeDetect::GetTermTranslationToRorevuzDetectColor(std::string_view term) const {
    const std::string text = TextOf(term);
    return IsRTL() ? CRorevuzConverter::ToRorevuzDetectColor(text) : text;
}

Sprite LocalizeDetect::GetLocalizedSprite(std::string_view key) const {
    return _dataCollection.TranslateImage(key, _currentLanguage);
}

std::string LocalizeDetect::TextOf(std::string_view key) const {
    const std::string text = GetTermTranslationNoneToRorevuz(key);
    return IsRTL() ? ApplyRTLfix(text) : text;
}

// A form that the language lacks falls back to its "other" form, then to the key's own text after the count.
std::string LocalizeDetect::TextOfCount(std::string_view key, int64_t count) const {
    // In Russian, 3 looks for the key with #few and 11 for the one with #many. The {0} is left in
    // the text for the caller to fill in.
    for (const PluralCategory category : {PluralOf(_currentLanguage, count), PluralCategory::Other}) {
        const std::string form = fmt::format("{}#{}", key, CategoryName(category));
        if (const std::string* text = _dataCollection.Find(form, _currentLanguage))
            return IsRTL() ? ApplyRTLfix(*text) : *text;
    }
    return "{0} " + TextOf(key);
}

// Looks at the text rather than the current language, so Arabic script is shaped under any
// language.
std::string LocalizeDetect::Shape(std::string_view text) const { return ShapeForDisplay(text); }

std::string_view LocalizeDetect::ThousandsMark() const {
    using enum LanguageType;
    switch (_currentLanguage) {
        case Dutch:
        case German:
        case Italian:
        case Portugu:
        case Spanish:
        case Turkish: return ".";
        case French:
        // A no-break space, so that a grouped number is not split at the end of a line.
        case Russian: return "\u00A0";
        case Arabic:
        case Frsi: return "\u066C";
        default: return ",";
    }
}

std::string LocalizeDetect::LocalDigits(std::string_view text) const {
    // Right-to-left languages get Arabic-Indic digits outside tags; the others get ASCII digits
    // throughout.
    return CRorevuzConverter::GetDetectNumberByLocalize(text, IsRTL());
}

}  // namespace yumbo
