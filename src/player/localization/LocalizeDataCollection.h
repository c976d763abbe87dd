// The table of texts and pictures: a row for each key, a column for each language. The pictures come from the settings
// asset of this name, the texts from the files that TextFiles.h reads.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "player/api/LanguageType.h"

namespace yumbo {

struct Term {
    std::string key;
    std::vector<std::optional<std::string>> contents;  // by LanguageType; may be short, or have gaps

    const std::string* In(LanguageType language) const;
};
RECORD(Term, key, contents)

// The same kind of row, whose cells name sprites.
using LocalizedImage = Term;

class LocalizeDataCollection {
public:
    // The game's own table, indexed. A fault in a text file is logged as a warning and its line is skipped.
    static LocalizeDataCollection Load();

    // Indexes the rows. Throws when a list has a key twice.
    void Init();

    // Both log a warning and give nothing when the key or its cell is missing.
    std::string Translate(std::string_view key, LanguageType language) const;
    Sprite TranslateImage(std::string_view key, LanguageType language) const;
    // The text of a key that may be missing, as the forms of a count are; nothing is logged.
    const std::string* Find(std::string_view key, LanguageType language) const;

    std::vector<std::string> GetAllTerm() const;

    std::vector<Term> _terms;
    std::vector<LocalizedImage> _images;

private:
    using RowsByKey = std::map<std::string, size_t, std::less<>>;

    RowsByKey _termsDictionary;
    RowsByKey _imagesDictionary;
};
RECORD(LocalizeDataCollection, _images)

}  // namespace yumbo
