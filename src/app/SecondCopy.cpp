/*
 * Works out the notice without a running world, straight from the data folder's preferences and
 * the text files. SavedLanguage falls back to English at each doubt, and AlreadyOpenNotice falls
 * back from that language to English, then to a fixed sentence.
 */
#include "app/SecondCopy.h"

#include "engine/core/Files.h"
#include "engine/core/Record.h"
#include "engine/text/Markup.h"
#include "player/localization/LocalizeDetect.h"
#include "player/localization/TextFiles.h"

namespace yumbo {

namespace fs = std::filesystem;

LanguageType SavedLanguage(const fs::path& dataFolder) {
    const std::optional<std::string> text = files::Read(dataFolder / "preferences.json");
    if (!text) return LanguageType::English;
    // With exceptions off, broken JSON gives a discarded value, which is no object and so ends as
    // English.
    const Json values = Json::parse(*text, nullptr, false);
    const Json* stored = values.is_object() ? json::Find(values, LocalizeDetect::LANGUAGE_CACH_ID) : nullptr;
    if (!stored || !stored->is_number_integer()) return LanguageType::English;
    const int language = stored->get<int>();
    // Checked before the cast, so that -1 or kLanguageCount itself gives English and not a value
    // outside the known languages.
    return language >= 0 && language < kLanguageCount ? static_cast<LanguageType>(language) : LanguageType::English;
}

std::string AlreadyOpenNotice(const fs::path& dataFolder, const fs::path& assetFolder) {
    constexpr const char* kKey = "AlreadyOpen";
    const LanguageType language = SavedLanguage(dataFolder);
    const TextFiles texts = ReadTextFiles(assetFolder / "texts" / "settings");
    for (const Term& term : texts.terms) {
        if (term.key != kKey) continue;
        if (const std::string* text = term.In(language); text && !IsRightToLeft(language)) return WithoutMarkup(*text);
        if (const std::string* english = term.In(LanguageType::English)) return WithoutMarkup(*english);
    }
    return "Yumbo is already open.";
}

}  // namespace yumbo
