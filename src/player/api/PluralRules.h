// Which form of a noun a whole count takes in each language: the common plural rules for cardinal numbers, reduced to
// counts without a fraction. A text that follows a count may give one line a form, `Day#few = {0} дня`; the form's
// name is what CategoryName gives.
#pragma once

#include <cstdint>
#include <string_view>

#include "player/api/LanguageType.h"

namespace yumbo {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };

constexpr std::string_view CategoryName(PluralCategory category) {
    constexpr std::string_view kNames[]{"zero", "one", "two", "few", "many", "other"};
    return kNames[static_cast<int>(category)];
}

constexpr PluralCategory PluralOf(LanguageType language, int64_t count) {
    using enum LanguageType;
    using enum PluralCategory;
    const int64_t n = count < 0 ? -count : count;
    const int64_t lastDigit = n % 10;
    const int64_t lastTwo = n % 100;
    const bool isMillions = n != 0 && n % 1'000'000 == 0;
    switch (language) {
        case English:
        case Dutch:
        case German:
        case Turkish: return n == 1 ? One : Other;
        case Italian:
        case Spanish: return n == 1 ? One : isMillions ? Many : Other;
        case French:
        case Portugu: return n <= 1 ? One : isMillions ? Many : Other;
        case Frsi: return n <= 1 ? One : Other;
        case Russian:
            if (lastDigit == 1 && lastTwo != 11) return One;
            if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) return Few;
            return Many;
        case Arabic:
            if (n <= 2) return n == 0 ? Zero : n == 1 ? One : Two;
            if (lastTwo >= 3 && lastTwo <= 10) return Few;
            return lastTwo >= 11 ? Many : Other;
        case ChineseSimplified:
        case ChineseTraditional:
        case Japanes:
        case Korean: return Other;
    }
    return Other;
}

// Chinese and Japanese write a count, its unit and the next count with no blank between them: 2小时5分钟.
constexpr bool WritesWithoutBlanks(LanguageType language) {
    return language == LanguageType::ChineseSimplified || language == LanguageType::ChineseTraditional ||
           language == LanguageType::Japanes;
}

}  // namespace yumbo
