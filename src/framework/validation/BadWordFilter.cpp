/*
 * Checks typed text against word lists, first those of the given language and then the default
 * ones. IsWordValid lower-cases the text and strips punctuation, and IsStringValidForJsonNode then
 * applies the three lists of a node: single words with look-alike letters, plain fragments, and
 * regular expressions. One hit in any list makes the text invalid. GetFilter builds the shared
 * filter from the resource when it is first asked for.
 */
#include "framework/validation/BadWordFilter.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Local.h"
#include "engine/scene/Assets.h"
#include "framework/utility/Regex.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo {
namespace {

constexpr std::string_view kPunctuation = R"(!"#$%&'()*+,-./;<>@^_|)";
constexpr size_t kMaxWords = 100;

// The optional lets the slot exist before the lists are read, since a BadWordFilter can not be
// made without them.
struct SharedFilter {
    std::optional<BadWordFilter> filter;
};

// Empty for a character that stands only for itself.
std::string_view LookAlikesOf(char letter) {
    switch (letter) {
        case 'a': return "[a @]";
        case 'b': return "[b I3 l3]";
        case 'c': return "(?:[c (]|[k])";
        case 'd': return "[d]";
        case 'e': return "[e 3]";
        case 'f': return "(?:[f]|[ph])";
        case 'g': return "[g 6]";
        case 'i': return "[i I l 1]";
        case 'k': return "(?:[c ( q]|[k])";
        case 'l': return "[l 1]";
        case 'o': return "[o 0]";
        case 's': return "[s $ 5]";
        case 't': return "[t 7]";
        case 'u': return "[u v]";
        case 'v': return "[v u]";
        case 'w': return "[w vv]";
        case 'z': return "[z 2]";
        default: return {};
    }
}

}  // namespace

const BadWordFilter& BadWordFilter::GetFilter() {
    auto& filter = Local<SharedFilter>().filter;
    // If loading or parsing throws, the slot stays empty and the next call tries again.
    if (!filter) {
        const auto text = Assets::Load<std::string>(Assets::kResources, BAD_WORDS_FILE_PATH);
        if (!text) throw std::runtime_error("The resource \"bad_words\" is missing.");
        filter.emplace(FromJsonText<BadWordListRoot>(*text));
    }
    return *filter;
}

// The "dflt" entry must stay in the map, because IsWordValid fetches it with at(), which throws
// for a missing key.
BadWordFilter::BadWordFilter(const BadWordListRoot& lists)
    : _badWordListMap{{"fa", lists.fa}, {"en", lists.en}, {"tr", lists.tr}, {"it", lists.it},    {"fr", lists.fr},
                      {"pt", lists.pt}, {"de", lists.de}, {"es", lists.es}, {"dflt", lists.dflt}} {}

bool BadWordFilter::IsWordValid(std::string_view word, std::string_view language) const {
    // Only the text is lower-cased, not the lists, so their plain entries have to be in lower case
    // to match.
    std::string sentence = StringExtensions::ToLower(word);
    // Turns "b.a-d" into "bad". Going byte by byte does not damage other letters, as every byte of
    // a longer UTF-8 sequence lies outside ASCII.
    std::erase_if(sentence, [](char c) { return kPunctuation.find(c) != kPunctuation.npos; });

    // A language without a list is no error: the text is then tested against the default list
    // alone.
    const auto list = _badWordListMap.find(StringExtensions::ToLower(language));
    if (list != _badWordListMap.end() && !IsStringValidForJsonNode(sentence, list->second)) return false;
    return IsStringValidForJsonNode(sentence, _badWordListMap.at("dflt"));
}

bool BadWordFilter::IsStringValidForJsonNode(std::string_view sentence, const BadWordLanguageNode& node) {
    using StringExtensions::Utf16Length;
    const std::vector<std::string> words = StringExtensions::Split(sentence, ' ', kMaxWords);
    // Without its spaces, a word spelled "b a d" is found by the two tests that use this text.
    const std::string joined = StringExtensions::Replace(sentence, " ", "");

    const auto isAWord = [&](const std::string& entry) {
        // Compiled once for each entry, outside the loop over the words, because compiling is the
        // costly part.
        const Regex lookAlike(ReplaceWithRegexFakeLetters(entry));
        return std::ranges::any_of(words, [&](const std::string& word) {
            // The pattern is tied only to the start of the word, and the length test stands in for
            // its end. For the entry "tot", "t0t" is a hit, while "total" matches the pattern but
            // is longer and passes. Counting UTF-16 units keeps letters of several bytes from
            // distorting the comparison.
            return lookAlike.IsMatch(word) && Utf16Length(word) <= Utf16Length(entry);
        });
    };
    // Matches anywhere, even inside or across words, and without look-alikes. An empty entry would
    // be found in every text, so the list must hold none.
    const auto isContained = [&](const std::string& entry) { return joined.find(entry) != joined.npos; };
    // The text has no spaces left here, so a pattern that requires one can not match.
    const auto matches = [&](const std::string& pattern) { return Regex(pattern).IsMatch(joined); };

    return std::ranges::none_of(node.justWord, isAWord) && std::ranges::none_of(node.wholeSentence, isContained) &&
           std::ranges::none_of(node.regex, matches);
}

std::string BadWordFilter::ReplaceWithRegexFakeLetters(std::string_view key) {
    std::string pattern = "^";
    for (char c : key) {
        if (const std::string_view piece = LookAlikesOf(c); !piece.empty()) {
            pattern += piece;
        } else if (c != ' ') {
            // Copied without escaping, so a character with a meaning in patterns keeps it. Bytes
            // of letters outside ASCII also arrive here and pass unchanged, while spaces in the
            // entry are dropped.
            pattern += c;
        }
    }
    return pattern;
}

}  // namespace yumbo
