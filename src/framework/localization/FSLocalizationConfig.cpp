/*
 * Loads the text table from a CSV resource, keeping what the table already holds.
 */
#include "framework/localization/FSLocalizationConfig.h"

#include "engine/scene/Assets.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo {

void FSLocalizationConfig::LoadCSVFile() {
    const auto text = Assets::Load<std::string>(Assets::kResources, _csvFileName);
    if (!text) return Log::Warning("{} CSV file can't be find.", LOG_PREFIX);

    const std::vector<std::string> lines = StringExtensions::Split(*text, '\n');
    // Row 0 is the header.
    for (size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> fields = StringExtensions::Split(lines[row], ',');
        const std::string& key = fields.front();
        // "hello,A,B" stores the texts A and B under "hello". A row with an empty key is skipped
        // silently; a repeated key keeps its first texts and warns.
        if (!key.empty() && !_data.try_emplace(key, fields.begin() + 1, fields.end()).second) {
            Log::Warning("{} The {} key has already added in localization management.", LOG_PREFIX, key);
        }
    }
}

}  // namespace yumbo
