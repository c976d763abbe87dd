/*
 * Works on UTF-8 text, mostly by decoding it to code points, treating them one at a time and
 * encoding the result. ToLower uses the short table of capitals here, while FoldCase searches the
 * larger folding tables, so they can differ: "ß" stays as it is in ToLower but folds to "ss".
 * Replace, Split and GetBytes work on bytes without decoding.
 */
#include "framework/utility/StringExtensions.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/text/Utf8.h"
#include "framework/utility/CaseFoldingTable.h"
#include "player/api/FastHash.h"

namespace yumbo::StringExtensions {
namespace {

// Both values shape what ToHashChars returns, so changing either changes the keys made from it.
constexpr uint32_t kHashSeed = 0x59554D42;
constexpr int kDigitCount = 9;

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateBlock = 0x400;
constexpr char32_t kFirstPaired = 0x10000;

bool IsIn(char32_t unit, char32_t surrogates) { return unit >= surrogates && unit < surrogates + kSurrogateBlock; }

// Capitals lie every `stride` code points from `first` to `last`, and their small letters `offset` further on.
struct CapitalRange {
    char32_t first, last;
    int offset;
    unsigned stride;
};

// The first matching row wins, so İ must stand before the row from Ā to Ķ, which covers it too and
// would turn it into ı. The rows with stride 2 are split where capitals change between even and
// odd code points: Ā is 0x100, but Ĺ is 0x139. The gap between Ö and Ø leaves out the sign ×.
constexpr auto kCapitals = std::to_array<CapitalRange>({
    {U'A', U'Z', 32, 1},
    {U'À', U'Ö', 32, 1},
    {U'Ø', U'Þ', 32, 1},
    {U'İ', U'İ', 'i' - 0x130, 1},
    {U'Ā', U'Ķ', 1, 2},
    {U'Ĺ', U'Ň', 1, 2},
    {U'Ŋ', U'Ŷ', 1, 2},
    {U'Ÿ', U'Ÿ', 0xFF - 0x178, 1},
    {U'Ź', U'Ž', 1, 2},
    {U'Α', U'Ω', 32, 1},
    {U'Ѐ', U'Џ', 80, 1},
    {U'А', U'Я', 32, 1},
});

char32_t Lower(char32_t c) {
    for (const auto& [first, last, offset, stride] : kCapitals) {
        // In a row with stride 2 the code points between the capitals are the small letters, which
        // the remainder test leaves alone.
        if (c >= first && c <= last && (c - first) % stride == 0) return c + static_cast<char32_t>(offset);
    }
    return c;
}

}  // namespace

std::string GetRandomDigits(int lenght, std::mt19937* random) {
    std::string digits;
    for (int i = 0; i < lenght; ++i) {
        // The standard distributions differ between libraries; the generator's own output does not.
        const int digit = random ? static_cast<int>((*random)() % kDigitCount) : Random::Range(0, kDigitCount);
        digits += static_cast<char>('0' + digit);
    }
    return digits;
}

std::string ToHashChars(std::string_view str, int fixedLenght) {
    const uint32_t hash = FastHash::CalculateHash(str, kHashSeed);
    // Seeding with the hash makes the padding repeatable, since the standard fixes the output of
    // mt19937 for a given seed.
    std::mt19937 padding(hash);
    // The hash has at most ten digits, so enough padding for the whole length is added and the
    // excess cut. A hash of 123456 gives "1234" for length 4, and its six digits plus six of
    // padding for length 12.
    std::string digits = std::to_string(hash) + GetRandomDigits(fixedLenght, &padding);
    // A negative length gives an empty text instead of a huge size.
    digits.resize(static_cast<size_t>(std::max(fixedLenght, 0)));
    return digits;
}

std::vector<uint8_t> GetBytes(std::string_view str) { return {str.begin(), str.end()}; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 every time and would loop forever, hence the test. Only the
    // rest of the input is searched, never the inserted text, so replacing "a" by "aa" ends.
    for (size_t found = text.find(from); !from.empty() && found != text.npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator, size_t maxFields) {
    std::vector<std::string> fields;
    // One field is kept free for the rest: "a b c" with a limit of 2 gives "a" and "b c". Limits
    // of 0 and 1 both give the whole text as one field.
    for (size_t end = text.find(separator); end != text.npos && fields.size() + 1 < maxFields;
         end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Runs even when nothing is left, so an empty text gives one empty field and "a," split at the
    // comma gives "a" and "".
    fields.emplace_back(text);
    return fields;
}

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view kOthers = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    // The first range runs from tab to carriage return. The second stops before the zero-width
    // space U+200B, which does not count.
    return (c >= U'\t' && c <= U'\r') || (c >= 0x2000 && c <= 0x200A) || kOthers.find(c) != kOthers.npos;
}

std::string Trim(std::string_view text) {
    // Decoded first because many of the spaces take several bytes in UTF-8.
    const std::u32string decoded = utf8::Decode(text);
    std::u32string_view rest = decoded;
    while (!rest.empty() && IsWhiteSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsWhiteSpace(rest.back())) rest.remove_suffix(1);
    return utf8::Encode(rest);
}

// An empty text gives true, as there is no character to fail the test.
bool IsNullOrWhiteSpace(std::string_view text) { return std::ranges::all_of(utf8::Decode(text), IsWhiteSpace); }

std::string ToLower(std::string_view text) {
    std::string lower;
    for (char32_t c : utf8::Decode(text)) utf8::Append(lower, Lower(c));
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string FoldCase(std::string_view text) {
    std::string folded;
    for (const char32_t c : utf8::Decode(text)) {
        // Folds to several characters are looked up first. The search needs the table sorted by
        // `from`, and each `to` must end with a zero.
        const auto* expansion = std::ranges::lower_bound(kFoldExpansions, c, {}, &FoldExpansion::from);
        if (expansion != std::end(kFoldExpansions) && expansion->from == c) {
            for (const char32_t* part = expansion->to; *part; ++part) utf8::Append(folded, *part);
            continue;
        }
        // Finds the first run that begins after the character, so the run before it is the only
        // one that can hold it. The runs must be sorted by `first` and not overlap.
        const auto* run = std::ranges::upper_bound(kFoldRuns, c, {}, &FoldRun::first);
        // The test against the beginning has to come first, as there is no run to step back to for
        // a character below them all.
        const bool moves = run != std::begin(kFoldRuns) && c <= (--run)->last && (c - run->first) % run->stride == 0;
        utf8::Append(folded, moves ? c + static_cast<char32_t>(run->offset) : c);
    }
    return folded;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t c : utf8::Decode(text)) {
        if (c < kFirstPaired) {
            units += static_cast<char16_t>(c);
        } else {
            // U+1F600 lies 0xF600 above the first paired code point. Divided by 0x400 that is 0x3D
            // with 0x200 left over, giving 0xD83D and 0xDE00.
            units += static_cast<char16_t>(kHighSurrogates + (c - kFirstPaired) / kSurrogateBlock);
            units += static_cast<char16_t>(kLowSurrogates + (c - kFirstPaired) % kSurrogateBlock);
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high unit is joined only with a low one right after it, which ++i then consumes. A
        // half without its partner becomes the replacement mark.
        if (IsIn(c, kHighSurrogates) && i + 1 < text.size() && IsIn(text[i + 1], kLowSurrogates)) {
            c = kFirstPaired + (c - kHighSurrogates) * kSurrogateBlock + (text[++i] - kLowSurrogates);
        } else if (IsIn(c, kHighSurrogates) || IsIn(c, kLowSurrogates)) {
            c = utf8::kReplacementMark;
        }
        utf8::Append(result, c);
    }
    return result;
}

// A character above U+FFFF counts as two, so one emoji may use up two places of a limit.
size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

}  // namespace yumbo::StringExtensions
