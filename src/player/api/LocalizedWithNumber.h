#pragma once

#include "framework/locator/CServiceLocator.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/Localized.h"

namespace yumbo {

// "Level 12", ready for a label: the word comes first in the language's direction of reading.
template <class Number>
std::string LocalizedWithNumber(std::string_view key, const Number& number, const char* gap = " ") {
    const std::string word = Localized(key);
    const std::string digits = LocalizedNumber(number);
    return Service<ILocalizeDetect>().IsRTL() ? digits + gap + word : word + gap + digits;
}

}  // namespace yumbo
