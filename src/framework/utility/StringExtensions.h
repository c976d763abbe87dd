#pragma once

// Small operations on UTF-8 texts.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace yumbo::StringExtensions {

// Digits from 0 to 8. Without a generator, the world's is used.
std::string GetRandomDigits(int lenght, std::mt19937* random = nullptr);

// Exactly `fixedLenght` digits derived from the text. Save-file keys are made with it, so its results must not change.
std::string ToHashChars(std::string_view str, int fixedLenght);

std::vector<uint8_t> GetBytes(std::string_view str);

// Replaces every occurrence; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Keeps empty fields. With a limit, the last field holds the rest of the text.
std::vector<std::string> Split(std::string_view text, char separator, size_t maxFields = SIZE_MAX);

// White space is that of Unicode.
std::string Trim(std::string_view text);
bool IsNullOrWhiteSpace(std::string_view text);
bool IsWhiteSpace(char32_t c);

// Covers the Latin, Greek and Cyrillic letters.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Unicode's full case folding, for finding a text in another whatever the case of either: "Straße" folds as
// "STRASSE" does, "Ölü" as "ölü", "Команда" as "команда". The Turkish dotted and dotless i fold to i, as I does.
// Malformed bytes read as U+FFFD.
std::string FoldCase(std::string_view text);

// Malformed bytes read as U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

// The length by which input limits count.
size_t Utf16Length(std::string_view text);

}  // namespace yumbo::StringExtensions
