/*
 * Reads and edits level files as text, and tells how hard a level is meant to be. An edit stays in
 * memory until Save writes it; Moves parses the text on each call, so it sees an edit at once.
 * ParseLevelList turns a written list into level numbers.
 */
#include "levels/Campaign.h"

#include <array>
#include <sstream>

#include <fmt/format.h>

#include "board/data/LevelText.h"
#include "engine/core/Files.h"

namespace yumbo::levels {

Difficulty DifficultyOf(int level) {
    constexpr int kLastGentleLevel = 10;
    constexpr Difficulty kGentle{"gentle", 0.98, 0.9, 1};
    constexpr std::array<Difficulty, 5> kWave{{{"ordinary", 0.76, 0.4, 0.9},
                                               {"ordinary", 0.70, 0.4, 0.9},
                                               {"ordinary", 0.64, 0.4, 0.9},
                                               {"ordinary", 0.56, 0.4, 0.9},
                                               {"hard", 0.27, 0.15, 0.4}}};
    // Levels count from 1: level 11 gives 10 % 5 = 0, the start of a wave, and level 15 gives 4,
    // the hard one.
    return level <= kLastGentleLevel ? kGentle : kWave[(level - 1) % kWave.size()];
}

LevelFile::LevelFile(const std::filesystem::path& folder, int level)
    : _level(level), _path(folder / fmt::format("Level{}.level", level)) {
    const auto text = files::Read(_path);
    if (!text) throw std::runtime_error("Cannot read " + _path.string());
    _text = *text;
}

int LevelFile::Moves() const { return ParseLevel(_text, Name()).MoveCount(); }
void LevelFile::SetMoves(int moves) { SetStatement("moves", std::to_string(moves)); }

void LevelFile::SetStars(std::span<const int> thresholds) {
    SetStatement("stars", fmt::format("{}", fmt::join(thresholds, " ")));
}

void LevelFile::Save() const { files::WriteAtomically(_path, _text); }

void LevelFile::SetStatement(const std::string& keyword, const std::string& values) {
    const std::string statement = keyword + ' ' + values;
    // The newline in front lets a statement on the first line be found as well. It shifts the text
    // by one, so the index of the newline found is the index of the keyword in `_text`.
    const size_t start = ('\n' + _text).find('\n' + keyword + ' ');
    if (start == std::string::npos) {
        _text.insert(0, statement + '\n');
    } else {
        // On a last line without a newline the count is huge, and replace stops at the end of the
        // text.
        _text.replace(start, _text.find('\n', start) - start, statement);
    }
}

std::vector<int> ParseLevelList(const std::string& list) {
    std::vector<int> levels;
    std::istringstream ranges(list);
    for (std::string range; std::getline(ranges, range, ',');) {
        std::istringstream words(range);
        int first = 0;
        words >> first;
        int last = first;
        if (!words.eof() && words.get() == '-') words >> last;
        // Each piece must be used up: "9-" fails to read and "9x" has text left over. Order and
        // repeats are kept, and an empty list gives no levels.
        if (words.fail() || !words.eof() || first < 1 || last < first || last > kLastLevel)
            throw std::invalid_argument(fmt::format("'{}' is not a level or a range like 9-{}", range, kLastLevel));
        for (int level = first; level <= last; ++level) levels.push_back(level);
    }
    return levels;
}

}  // namespace yumbo::levels
