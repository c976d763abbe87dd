/*
 * Has the bot play a level over a row of seeds, and derives the level's moves and stars from its
 * wins. Play runs the series and PlayOnce a single game. Tune plays with ample moves to choose the
 * move count, then has TuneStars play new games with it to choose the thresholds. The level file
 * is changed in memory only.
 */
#include "levels/Measurement.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/api/IScoreManager.h"
#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "player/profile/PlayerProfile.h"

namespace yumbo::levels {
namespace {

constexpr int kAmpleMoves = 70;
constexpr int kGamesForStars = 40;
constexpr int kScoreOfSmallestMove = 80;
constexpr int kScoreStep = 500;
// The shares of the bot's wins that stay below two stars, and below three.
constexpr double kBelowTwoStars = 0.25;
constexpr double kBelowThreeStars = 0.65;

// The bonus takes a third of a game's time, and only the score depends on it.
enum class Bonus { Play, Leave };

std::optional<Win> PlayOnce(Driver& game, const LevelFile& file, int seed, Bonus bonus) {
    // Player and random state are set anew for each game, as the same driver has played the games
    // before it.
    dynamic_cast<PlayerProfile&>(Service<IPlayerProfile>()).SkipToLevel(kPlayerLevel);
    Random::InitState(seed);
    game.StartText(file.Text(), file.Name());
    const BotResult result = game.BotMoves();
    if (!result.won) return std::nullopt;
    // With Bonus::Leave the score is read without waiting for the bonus, so such wins serve to
    // choose moves, not stars.
    if (bonus == Bonus::Play) game.WaitUntil([] { return Screens().IsAnyScreenOpen(); }, "the bonus to end");
    const auto& score = Service<IScoreManager>();
    return Win{file.Moves() - result.movesLeft, static_cast<int>(score.ScoreValue()), score.StarCount()};
}

Measurement Play(const LevelFile& file, Series series, Bonus bonus) {
    Measurement result{file.Level(), file.Moves(), series.games};
    int seed = series.firstSeed;
    // `seed` is captured by reference, so an error is noted under the game being played.
    const auto note = [&](std::string_view fault) { result.faults.push_back(fmt::format("seed {}: {}", seed, fault)); };
    const auto listening = Log::AddListener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) note(message);
    });
    std::optional<Driver> game;
    for (; seed < series.firstSeed + series.games; ++seed) {
        // The driver is kept from game to game and built again only after a DriveError. The game
        // that failed adds no win but stays among `games`, so it lowers the win rate.
        if (!game)
            game.emplace(DriveOptions{.seed = static_cast<uint64_t>(seed), .level = kPlayerLevel, .server = "none"});
        try {
            if (const auto win = PlayOnce(*game, file, seed, bonus)) result.wins.push_back(*win);
        } catch (const DriveError& error) {
            note(error.what());
            game.reset();
        }
    }
    // Ends the game while `result` can still take the errors that this logs.
    game.reset();
    return result;
}

}  // namespace

Measurement Measure(const LevelFile& file, Series series) { return Play(file, series, Bonus::Play); }

Measurement Tune(LevelFile& file, Series series) {
    file.SetMoves(kAmpleMoves);
    const Measurement unhurried = Play(file, series, Bonus::Leave);
    file.SetMoves(ChooseMoves(unhurried, DifficultyOf(file.Level()).aim));

    Measurement result = TuneStars(file, {std::min(series.games, kGamesForStars), series.firstSeed + series.games});
    result.faults.insert(result.faults.begin(), unhurried.faults.begin(), unhurried.faults.end());
    return result;
}

Measurement TuneStars(LevelFile& file, Series series) {
    Measurement result = Measure(file, series);
    // ChooseStars needs at least one win; without any, the file keeps its stars.
    if (result.wins.empty()) return result;
    const auto thresholds = ChooseStars(result);
    file.SetStars(thresholds);
    // The games were played with the old thresholds, so their stars are counted again. A score
    // equal to a threshold does not earn its star.
    for (Win& win : result.wins)
        win.stars = static_cast<int>(std::ranges::count_if(thresholds, [&](int limit) { return win.score > limit; }));
    return result;
}

int ChooseMoves(const Measurement& unhurried, double aim) {
    const auto miss = [&](int moves) {
        const auto wins = std::ranges::count_if(unhurried.wins, [=](Win win) { return win.movesUsed <= moves; });
        return std::abs(static_cast<double>(wins) - aim * unhurried.games);
    };
    int best = 1;
    // With 100 games and an aim of 0.27, 27 wins are wanted. If 24 wins took at most 18 moves and
    // 29 at most 19, the misses are 3 and 2, and 19 is chosen. A tie keeps the fewer moves.
    for (int moves = 2; moves <= unhurried.moves; ++moves)
        if (miss(moves) < miss(best)) best = moves;
    return best;
}

std::array<int, 3> ChooseStars(const Measurement& measurement) {
    std::vector<Win> wins = measurement.wins;
    std::ranges::sort(wins, {}, &Win::score);
    // Of 40 wins, a share of 0.25 gives index 10, the eleventh lowest score.
    const auto scoreAbove = [&](double share) { return wins.at(static_cast<size_t>(share * wins.size())).score; };
    std::array stars{measurement.moves * kScoreOfSmallestMove, scoreAbove(kBelowTwoStars),
                     scoreAbove(kBelowThreeStars)};
    // Rounds down to steps of 500 and keeps the thresholds at least a step apart: 1680, 1800 and
    // 2600 become 1500, 2000 and 2500.
    for (int before = 0; int& threshold : stars)
        before = threshold = std::max(threshold / kScoreStep * kScoreStep, before + kScoreStep);
    return stars;
}

}  // namespace yumbo::levels
