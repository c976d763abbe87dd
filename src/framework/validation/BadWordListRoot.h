#pragma once

// The layout of the resource "bad_words". Entries are in lower case.

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

struct BadWordLanguageNode {
    std::vector<std::string> justWord;       // compared, with its look-alikes, to each word
    std::vector<std::string> wholeSentence;  // looked for in the text without its spaces
    std::vector<std::string> regex;          // matched against the text without its spaces
};
RECORD(BadWordLanguageNode, justWord, wholeSentence, regex)

struct BadWordListRoot {
    BadWordLanguageNode fa, en, tr, it, fr, pt, de, es;
    BadWordLanguageNode dflt;  // holds for every language
};
RECORD(BadWordListRoot, fa, en, tr, it, fr, pt, de, es, dflt)

}  // namespace yumbo
