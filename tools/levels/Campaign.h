// The campaign as its designer sees it: the level files, and how hard each level is meant to be.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace yumbo::levels {

inline constexpr int kLastLevel = 280;
// Where the bot's player stays while levels are tried: no tutorial, no unlock, and too early for the crown rush, which
// would reward a run of wins with boosts.
inline constexpr int kPlayerLevel = 13;

// Shares of the bot's games that are won.
struct Difficulty {
    std::string_view name;
    double aim = 0;
    // A level outside these needs tuning.
    double least = 0;
    double most = 0;

    bool Allows(double winRate) const { return winRate >= least && winRate <= most; }
};

// After ten gentle levels they come in waves of five: an easy one, where new items appear, up to a hard one.
Difficulty DifficultyOf(int level);

// The text of a level. Changing its numbers leaves comments and layout as they are.
class LevelFile {
public:
    LevelFile(const std::filesystem::path& folder, int level);

    int Level() const { return _level; }
    std::string Name() const { return _path.filename().string(); }
    const std::string& Text() const { return _text; }
    int Moves() const;

    void SetMoves(int moves);
    void SetStars(std::span<const int> thresholds);
    void Save() const;

private:
    void SetStatement(const std::string& keyword, const std::string& values);

    int _level;
    std::filesystem::path _path;
    std::string _text;
};

// Reads "9-40,55". Throws std::invalid_argument.
std::vector<int> ParseLevelList(const std::string& list);

}  // namespace yumbo::levels
