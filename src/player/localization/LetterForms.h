// The contextual forms of Persian and Arabic letters, shared by the two shapers.
#pragma once

#include <array>
#include <unordered_map>

namespace yumbo {

struct LetterForms {
    std::array<char32_t, 4> forms;  // isolated, final, initial, medial
    bool joinsNext = false;
    bool joinsPrevious = true;
};

class LetterTable : public std::unordered_map<char32_t, LetterForms> {
public:
    static LetterTable Persian();
    static LetterTable PersianAndArabic();

    // Enters a letter under its own code point and under its isolated form. Unicode numbers a letter's forms
    // consecutively, so the isolated one gives them all. `alone` is what the ordinary code point becomes by itself.
    void Add(char32_t letter, char32_t isolated, bool joinsNext, char32_t alone);

    // The form of `curr` between its neighbours; a character that is not in the table stays as it is.
    char32_t FormOf(char32_t prev, char32_t curr, char32_t next) const;
    char32_t IsolatedFormOf(char32_t c) const { return contains(c) ? at(c).forms[1] - 1 : c; }
};

}  // namespace yumbo
