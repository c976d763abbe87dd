#pragma once

// The layout of the resource "bad_words". Entries are in lower case.

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

// Members that the resource may hold at any level. The filter does not use them.
struct JsonBaseData {
    std::string aid;
    std::string device_id;
    std::string app_version;
    int cl_stage = 0;
    int cl_id = 0;

    // A word list belongs to no league.
    void FillChampionsLeagueData() {}
};
RECORD(JsonBaseData, aid, device_id, app_version, cl_stage, cl_id)

struct BadWordLanguageNode : JsonBaseData {
    std::vector<std::string> justWord;       // compared, with its look-alikes, to each word
    std::vector<std::string> wholeSentence;  // looked for in the text without its spaces
    std::vector<std::string> regex;          // matched against the text without its spaces
};
DERIVED_RECORD(BadWordLanguageNode, JsonBaseData, justWord, wholeSentence, regex)

struct BadWordListRoot : JsonBaseData {
    BadWordLanguageNode fa, en, tr, it, fr, pt, de, es;
    BadWordLanguageNode dflt;  // holds for every language
};
DERIVED_RECORD(BadWordListRoot, JsonBaseData, fa, en, tr, it, fr, pt, de, es, dflt)

}  // namespace yumbo
