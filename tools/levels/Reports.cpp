/*
 * Turns measurements into Markdown tables, an SVG chart and lines of complaint, all returned as
 * strings for the caller to write or print. Targets and bounds come from DifficultyOf, and the
 * grouping into episodes from EpisodeHandler. The tables and the chart take the levels in the
 * order given, which should be ascending.
 */
#include "levels/Reports.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "menu/episodes/EpisodeHandler.h"

namespace yumbo::levels {
namespace {

std::string Percent(double share) { return fmt::format("{:.0f}%", 100 * share); }

// "65% (52% to 81%)", of the levels of that difficulty.
std::string WinRates(std::span<const Measurement> levels, std::string_view difficulty) {
    // Each level weighs the same in the mean, however many games it had. With no level of the
    // difficulty the table's cell stays empty.
    std::vector<double> rates;
    for (const Measurement& level : levels)
        if (DifficultyOf(level.level).name == difficulty) rates.push_back(level.WinRate());
    if (rates.empty()) return {};
    double sum = 0;
    for (double rate : rates) sum += rate;
    const auto [least, most] = std::ranges::minmax(rates);
    return fmt::format("{} ({} to {})", Percent(sum / rates.size()), Percent(least), Percent(most));
}

// The chart's measures, in pixels.
constexpr int kMargin = 50;
constexpr int kPerLevel = 6;
constexpr int kPerPercent = 3;
constexpr int kPerMove = 3;
// In SVG y grows downwards. Win rates fill y 50 to 350, and the bars for the moves stand on y 550,
// with room for 66 moves before they reach the rates' axis.
constexpr int kRateAxis = kMargin + 100 * kPerPercent;
constexpr int kMovesAxis = kRateAxis + 200;
// One level's width beyond level 280, whose point is at x 1730.
constexpr int kRight = kMargin + (kLastLevel + 1) * kPerLevel;

int XOf(int level) { return kMargin + level * kPerLevel; }
// A rate of 0.4 lies at 350 - 120 = 230, and a rate of 1 at the top margin, 50.
double YOf(double rate) { return kRateAxis - rate * 100 * kPerPercent; }

// The text goes in unescaped, so it must not contain characters such as < or &.
std::string Label(double x, double y, std::string_view text, std::string_view anchor = "start") {
    return fmt::format("<text x='{}' y='{}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

std::string Rule(double y, std::string_view text) {
    return fmt::format("<path d='M{} {}H{}' stroke='#ccc'/>\n", kMargin, y, kRight) +
           Label(kMargin - 6, y + 4, text, "end");
}

std::string ChartFrame() {
    std::string svg = Label(kMargin, 20, "Games won by the bot (blue: hard levels; red: out of bounds)");
    svg += Label(kMargin, kRateAxis + 35, "Moves");
    // 15, 40 and 90 are the bounds in DifficultyOf where hard, ordinary and gentle levels meet;
    // change them together.
    for (int percent : {0, 15, 40, 90, 100}) svg += Rule(YOf(percent / 100.0), Percent(percent / 100.0));
    for (int moves : {0, 20, 40}) svg += Rule(kMovesAxis - moves * kPerMove, std::to_string(moves));
    for (int episode = 1; episode <= EpisodeHandler::GetMapIdForLevel(kLastLevel); ++episode) {
        const int first = EpisodeHandler::GetLevelsForEpisode(episode).first;
        // Half a level to the left, so that the line runs between two episodes and not through a
        // level's point.
        const int x = XOf(first) - kPerLevel / 2;
        svg += fmt::format("<path d='M{} {}V{}' stroke='#ccc'/>\n", x, kMargin, kMovesAxis);
        svg += Label(x, kMargin - 6, fmt::format("Episode {}", episode)) +
               Label(x, kMovesAxis + 16, std::to_string(first));
    }
    return svg;
}

}  // namespace

std::string EpisodeTable(std::span<const Measurement> levels) {
    std::map<int, std::vector<Measurement>> episodes;
    for (const Measurement& level : levels) episodes[EpisodeHandler::GetMapIdForLevel(level.level)].push_back(level);
    std::string table = "| episode | levels | moves | gentle | ordinary | hard |\n|---|---|---|---|---|---|\n";
    for (const auto& [number, episode] : episodes) {
        // A group exists only once a level was put in it, so neither the iterators nor front and
        // back can be invalid. The levels column shows the first and last level measured, not the
        // episode's full range.
        const auto [fewest, most] = std::ranges::minmax_element(episode, {}, &Measurement::moves);
        table += fmt::format("| {} | {}-{} | {}-{} | {} | {} | {} |\n", number, episode.front().level,
                             episode.back().level, fewest->moves, most->moves, WinRates(episode, "gentle"),
                             WinRates(episode, "ordinary"), WinRates(episode, "hard"));
    }
    return table;
}

std::string LevelTable(std::span<const Measurement> levels) {
    std::string table =
        "| level | moves | aim | games | won | wins with 0 / 1 / 2 / 3 stars |\n|---|---|---|---|---|---|\n";
    for (const Measurement& level : levels) {
        std::array<int, 4> byStars{};
        // `at` throws if a win has a star count outside 0 to 3.
        for (const Win& win : level.wins) ++byStars.at(win.stars);
        table += fmt::format("| {} | {} | {} | {} | {} | {} |\n", level.level, level.moves,
                             Percent(DifficultyOf(level.level).aim), level.games, Percent(level.WinRate()),
                             fmt::join(byStars, " / "));
    }
    return table;
}

std::string DifficultyChart(std::span<const Measurement> levels) {
    std::string curve;
    std::string marks;
    for (const Measurement& level : levels) {
        const int x = XOf(level.level);
        const double y = YOf(level.WinRate());
        // Red goes before the other colors: a hard level that is out of bounds or has faults is
        // red, not blue.
        const char* color = !level.IsSound() ? "#e33" : DifficultyOf(level.level).name == "hard" ? "#36c" : "#4a4";
        curve += fmt::format("{},{:.0f} ", x, y);
        marks += fmt::format("<circle cx='{}' cy='{:.0f}' r='3' fill='{}'><title>Level {}</title></circle>\n", x, y,
                             color, level.level);
        // A lower-case v is relative, and negative goes up: 25 moves draw a bar of 75 pixels from
        // the axis.
        marks += fmt::format("<path d='M{} {}v{}' stroke='{}' stroke-width='4'/>\n", x, kMovesAxis,
                             -level.moves * kPerMove, color);
    }
    // Later elements cover earlier ones, so the frame comes first, then the curve, then the points
    // and bars.
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' font-size='13'>\n"
        "<rect width='100%' height='100%' fill='white'/>\n{}<polyline points='{}' fill='none' "
        "stroke='#999'/>\n{}</svg>\n",
        kRight + kMargin, kMovesAxis + kMargin, ChartFrame(), curve, marks);
}

std::string Complaints(std::span<const Measurement> levels) {
    std::string text;
    for (const Measurement& level : levels) {
        // This test and the one for faults are the two halves of Measurement::IsSound, so the text
        // is empty exactly when all levels are sound. A level can get both lines. The bounds are
        // tested on the exact rate, before Percent rounds it.
        if (const Difficulty difficulty = DifficultyOf(level.level); !difficulty.Allows(level.WinRate())) {
            text += fmt::format("Level {} is won in {} of the games, not {} to {}\n", level.level,
                                Percent(level.WinRate()), Percent(difficulty.least), Percent(difficulty.most));
        }
        if (!level.faults.empty())
            text += fmt::format("Level {} has {} faults; the first, {}\n", level.level, level.faults.size(),
                                level.faults.front());
    }
    return text;
}

}  // namespace yumbo::levels
