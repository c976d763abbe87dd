// The languages of the game. The number is the column of the text table and what the preferences store; the name is
// the name of the language's text files.
#pragma once

#include <array>

#include "engine/core/Record.h"

namespace yumbo {

enum class LanguageType {
    English,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    French,
    German,
    Italian,
    Japanes,
    Korean,
    Portugu,
    Russian,
    Spanish,
    Turkish,
    Frsi
};
NAMED_ENUM(LanguageType, English, Arabic, ChineseSimplified, ChineseTraditional, Dutch, French, German, Italian,
           Japanes, Korean, Portugu, Russian, Spanish, Turkish, Frsi)

inline constexpr int kLanguageCount = static_cast<int>(LanguageType::Frsi) + 1;

inline constexpr auto kAllLanguages = [] {
    std::array<LanguageType, kLanguageCount> all{};
    for (int i = 0; i < kLanguageCount; ++i) all[i] = static_cast<LanguageType>(i);
    return all;
}();

constexpr bool IsRightToLeft(LanguageType language) {
    return language == LanguageType::Arabic || language == LanguageType::Frsi;
}

}  // namespace yumbo
