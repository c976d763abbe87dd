// The bot's games on one level, in the real game, and the moves and star thresholds that follow from them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "levels/Campaign.h"

namespace yumbo::levels {

struct Win {
    int movesUsed = 0;
    int score = 0;
    int stars = 0;
};
RECORD(Win, movesUsed, score, stars)

struct Measurement {
    double WinRate() const { return games > 0 ? static_cast<double>(wins.size()) / games : 0; }
    bool IsSound() const { return faults.empty() && DifficultyOf(level).Allows(WinRate()); }

    int level = 0;
    int moves = 0;
    int games = 0;
    std::vector<Win> wins;
    std::vector<std::string> faults;  // Errors logged, and games that hung.
};
RECORD(Measurement, level, moves, games, wins, faults)

// Game i is played with the seed `firstSeed + i`, by a player without boosters or events.
struct Series {
    int games = 100;
    int firstSeed = 1;
};

Measurement Measure(const LevelFile& file, Series series);

// Sets the moves so that the level is as hard as it is meant to be, then the stars; the file is not saved. The result
// is of further games, with those moves.
Measurement Tune(LevelFile& file, Series series);
Measurement TuneStars(LevelFile& file, Series series);

// The moves with which the win rate comes nearest to the aim, from games that had moves to spare.
int ChooseMoves(const Measurement& unhurried, double aim);
// One star for any win, two for most, three for a good one.
std::array<int, 3> ChooseStars(const Measurement& measurement);

}  // namespace yumbo::levels
