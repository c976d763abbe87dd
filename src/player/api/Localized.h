// Texts and numbers ready for a label, in the current language. These are what screens call:
//
//     label.SetText(Localized("LevelNumber", 12));   // "LevelNumber = Level {0}"
//     coins.SetText(LocalizedNumber(250));
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace yumbo {

// Puts `values` into the {0}, {1}... of an already shaped text, and converts the digits outside rich-text tags.
std::string FillLocalized(std::string_view text, std::initializer_list<std::string> values);

// The text of `key`, shaped if the language runs right to left; rich-text tags survive.
std::string ShapedTerm(std::string_view key);

// The text of `key` as Localized gives it, but without the marks of its markup: for a label that draws its text plain,
// as one does that also holds what a player wrote.
std::string PlainTerm(std::string_view key);

// Looks `key` up, shapes it, fills in the arguments and converts the digits. Text arguments go in as they are: pass
// what a player wrote through `Shaped` first.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
    return FillLocalized(ShapedTerm(key), {fmt::to_string(args)...});
}

// A number, or a text of digits such as "04:59" or "x3", in the digits of the current language.
template <class Number>
std::string LocalizedNumber(const Number& number) {
    return FillLocalized("{0}", {fmt::to_string(number)});
}

// A name or message written by a player, shaped when it holds Persian or Arabic letters, whatever the language.
std::string Shaped(std::string_view text);

}  // namespace yumbo
