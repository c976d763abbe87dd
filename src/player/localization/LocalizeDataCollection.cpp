/*
 * Loads the rows of texts and pictures and answers look-ups by key and language. Load takes the
 * pictures from the asset and the texts from files, then Init maps each key to its row number,
 * through which the look-ups reach the cells. Init must run again whenever the rows change.
 */
#include "player/localization/LocalizeDataCollection.h"

#include <stdexcept>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "player/localization/TextFiles.h"

namespace yumbo {
namespace {

auto Index(const std::vector<Term>& rows) {
    std::map<std::string, size_t, std::less<>> index;
    // The size before insertion is the row's number, as each earlier row added exactly one entry.
    // Numbers, unlike pointers, stay right when the table is copied or moved.
    for (const Term& row : rows) {
        if (!index.emplace(row.key, index.size()).second)
            throw std::runtime_error("The localization table has this key twice: " + row.key);
    }
    return index;
}

std::string FindCell(std::string_view topic, const std::vector<Term>& rows, const auto& index, std::string_view key,
                     LanguageType language) {
    const auto row = index.find(key);
    if (row == index.end()) {
        Log::Warning("{} -> key:{} was not found!", topic, key);
        return {};
    }
    // A cell that is present but empty is returned without a warning.
    if (const std::string* cell = rows[row->second].In(language)) return *cell;
    Log::Warning("{} -> key:{} has not content for language:{}!", topic, key, EnumName(language));
    return {};
}

}  // namespace

// Null when the row is too short or has a gap. The pointer leads into the row, so it lasts until
// the row changes or goes away.
const std::string* Term::In(LanguageType language) const {
    const auto column = static_cast<size_t>(language);
    return column < contents.size() && contents[column] ? &*contents[column] : nullptr;
}

LocalizeDataCollection LocalizeDataCollection::Load() {
    // Without the asset the table starts empty and still gets its texts.
    const auto asset = Assets::Load<LocalizeDataCollection>(Assets::kResources, "LocalizeDataCollection");
    LocalizeDataCollection table = asset ? *asset : LocalizeDataCollection{};

    TextFiles texts = ReadTextFiles(Device::AssetFolder() / "texts");
    for (const std::string& problem : texts.problems) Log::Warning("{}", problem);
    table._terms = std::move(texts.terms);
    // Comes after the texts are in place; a key found twice throws out of Load.
    table.Init();
    return table;
}

void LocalizeDataCollection::Init() {
    _termsDictionary = Index(_terms);
    _imagesDictionary = Index(_images);
}

std::string LocalizeDataCollection::Translate(std::string_view key, LanguageType language) const {
    // An empty key gives empty text silently, whereas TranslateImage warns about one.
    return key.empty() ? "" : FindCell("Localization", _terms, _termsDictionary, key, language);
}

const std::string* LocalizeDataCollection::Find(std::string_view key, LanguageType language) const {
    const auto row = _termsDictionary.find(key);
    return row == _termsDictionary.end() ? nullptr : _terms[row->second].In(language);
}

Sprite LocalizeDataCollection::TranslateImage(std::string_view key, LanguageType language) const {
    if (key.empty()) {
        Log::Warning("Localization Image -> key is empty or null!");
        return {};
    }
    return Sprite(FindCell("Localization Image", _images, _imagesDictionary, key, language));
}

std::vector<std::string> LocalizeDataCollection::GetAllTerm() const {
    // Keys come in row order, not in the sorted order of the index.
    std::vector<std::string> keys;
    for (const Term& term : _terms) keys.push_back(term.key);
    return keys;
}

}  // namespace yumbo
