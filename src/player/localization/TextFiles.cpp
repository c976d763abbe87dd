#include "player/localization/TextFiles.h"

#include <array>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo {
namespace {

namespace fs = std::filesystem;

// Only plain blanks: a no-break space at the edge of a text is there on purpose.
std::string_view WithoutMargins(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

class TableBuilder {
public:
    void AddFile(const fs::path& file, const std::string& shownName) {
        const auto language = ParseEnum<LanguageType>(file.stem().string());
        const auto content = files::Read(file);
        if (!language || !content) {
            result.problems.push_back(shownName + (language ? ": cannot be read" : ": is not named after a language"));
            return;
        }
        _files.push_back(shownName);
        Place here{.file = static_cast<int>(_files.size()) - 1};
        for (const std::string& line : StringExtensions::Split(*content, '\n')) {
            ++here.line;
            if (const auto problem = AddLine(WithoutMargins(line), *language, here)) {
                result.problems.push_back(fmt::format("{}: {}", Shown(here), *problem));
            }
        }
    }

    TextFiles result;

private:
    // A line of one of the files; file -1 is none.
    struct Place {
        int file = -1;
        int line = 0;
    };

    std::string Shown(Place place) const { return fmt::format("{}:{}", _files[place.file], place.line); }

    // The folder of the file; none for a file read straight from the folder that was given.
    std::string_view FeatureOf(Place place) const {
        const std::string_view file = _files[place.file];
        const size_t slash = file.rfind('/');
        return slash == std::string_view::npos ? std::string_view() : file.substr(0, slash);
    }

    // Gives what is wrong with the line, if anything is. A key defined twice is named with both places, the first of
    // which keeps its text.
    std::optional<std::string> AddLine(std::string_view line, LanguageType language, Place here) {
        if (line.empty() || line.starts_with('#')) return std::nullopt;
        const size_t equals = line.find('=');
        if (equals == 0 || equals == std::string_view::npos) return "expected \"Key = Text\"";

        const std::string key(WithoutMargins(line.substr(0, equals)));
        const auto [found, isNew] = _rows.emplace(key, Row{.index = result.terms.size()});
        Row& row = found->second;
        if (isNew) result.terms.push_back({key, std::vector<std::optional<std::string>>(kLanguageCount)});

        Place& place = row.places[static_cast<size_t>(language)];
        if (place.file >= 0) return "the key " + key + " already has a text at " + Shown(place);
        const auto other = std::ranges::find_if(
            row.places, [&](Place each) { return each.file >= 0 && FeatureOf(each) != FeatureOf(here); });
        if (other != row.places.end()) return "the key " + key + " belongs to the feature of " + Shown(*other);
        place = here;
        result.terms[row.index].contents[static_cast<size_t>(language)] =
            StringExtensions::Replace(WithoutMargins(line.substr(equals + 1)), "\\n", "\n");
        return std::nullopt;
    }

    struct Row {
        size_t index = 0;
        // Where each language's text was read.
        std::array<Place, kLanguageCount> places{};
    };
    std::vector<std::string> _files;
    std::unordered_map<std::string, Row> _rows;
};

}  // namespace

TextFiles ReadTextFiles(const fs::path& folder) {
    std::set<fs::path> sortedFiles;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".txt") sortedFiles.insert(entry.path());
    }

    TableBuilder builder;
    for (const fs::path& file : sortedFiles) builder.AddFile(file, file.lexically_relative(folder).string());
    return std::move(builder.result);
}

}  // namespace yumbo
