/*
 * Writes one line for each key of the table, with its English and Farsi texts.
 */
#include "player/localization/convertLocalizeDataToExcel.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "player/localization/LocalizeDataCollection.h"

namespace yumbo::convertLocalizeDataToExcel {

bool Convert(const LocalizeDataCollection& data, const std::filesystem::path& file) {
    // The lines are gathered in memory first, so that the file can be replaced in a single atomic
    // write.
    std::string lines = "Key , En, Fa\n";
    for (const std::string& key : data.GetAllTerm()) {
        lines += fmt::format("{},{},{}\n", key, data.Translate(key, LanguageType::English),
                             data.Translate(key, LanguageType::Frsi));
    }
    return Guarded([&] { files::WriteAtomically(file, lines); });
}

}  // namespace yumbo::convertLocalizeDataToExcel
