// Knows the player's language and looks texts and pictures up by key. A missing key logs a warning and gives nothing;
// no language stands in for another. For everyday use see Localized.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/gfx/Sprite.h"
#include "player/api/LanguageType.h"

namespace yumbo {

class ILocalizeDetect {
public:
    virtual ~ILocalizeDetect() = default;

    // Raised when play begins and whenever a language is chosen: time to fetch the texts again.
    virtual Signal<>& OnLocalize() = 0;
    virtual bool IsRTL() const = 0;
    virtual LanguageType CurrentLanguage() const = 0;
    virtual void SetCurrentLanguage(LanguageType language) = 0;

    // Both are shaped when the *current* language runs right to left.
    virtual std::string GetTermTranslation(std::string_view term) const = 0;
    virtual std::string GetTermTranslation(std::string_view term, LanguageType language) const = 0;
    // As written in the table.
    virtual std::string GetTermTranslationNoneToRorevuz(std::string_view term) const = 0;
    // Shaped stretch by stretch, so that rich-text tags stay in place.
    virtual std::string GetTermTranslationToRorevuzDetectColor(std::string_view term) const = 0;
    virtual Sprite GetLocalizedSprite(std::string_view key) const = 0;
};

}  // namespace yumbo
