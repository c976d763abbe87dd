#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/validation/BadWordListRoot.h"

namespace yumbo {

// Tests typed text against the forbidden words of a language and those that hold for every language.
class BadWordFilter {
public:
    static constexpr std::string_view BAD_WORDS_FILE_PATH = "bad_words";

    // The filter over the game's own lists, which are read on first use. Throws when they are missing.
    static const BadWordFilter& GetFilter();

    explicit BadWordFilter(const BadWordListRoot& lists);

    // `language` is a code such as "en". Throws RegexError when a list holds a bad pattern.
    bool IsWordValid(std::string_view word, std::string_view language) const;

    static bool IsStringValidForJsonNode(std::string_view sentence, const BadWordLanguageNode& node);
    // A pattern for the word and its look-alikes, such as "t0t" for "tot".
    static std::string ReplaceWithRegexFakeLetters(std::string_view key);

private:
    std::map<std::string, BadWordLanguageNode> _badWordListMap;
};

}  // namespace yumbo
