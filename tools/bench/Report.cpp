/*
 * Holds the figures that the bench can show, with their bounds, and turns a set of them into a
 * table, or into JSON and back. The rows drive both outputs: they set the order, and a figure
 * without a row is silently left out. MeasureAll gets its parts' figures through AsJson and
 * FromJson, so a figure that lacks a row is lost before the parent sees it.
 */
#include "bench/Report.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace yumbo::bench {
namespace {

// One figure that may be shown. The name must match the key that the measuring function uses,
// letter for letter.
struct Row {
    const char* name;
    const char* meaning;
    // A bound left out of the initializer is empty. A row with neither is there for information
    // and gets no verdict.
    std::optional<double> atMost;
    std::optional<double> atLeast;
};

// To give only a lower bound, a row passes {} for the upper one, as sim_speed does.
constexpr Row kRows[] = {
    {"start_ratio", "process start to a home page that takes taps, over a bare window's first frame", 3},
    {"draw_ratio", "a full board's frame over a bare loop drawing the same quads", 1.25},
    {"frame_p99_ms", "update and draw list in the busiest of the three scenes below", 1},
    {"worst_frame_ms", "the longest such frame while opening any screen or loading any level", 16},
    {"draw_calls", "the most on a full board with effects", 30},
    {"memory_ratio", "peak resident memory in play over the bare window's", 2},
    {"growth_mb", "resident memory gained from the 100th to the 300th level of one run", 2},
    {"sim_speed", "game seconds per real second under the driver, on one core", {}, 200},
    {"sprites_ratio", "300 moving sprites over the bare loop", 1.25},
    {"device_logins_per_s", "a known device's log-ins one after another, with 20,000 players", {}, 1000},
    {"device_login_ratio", "a known device's log-in with 4,000 players over one with 100", 2},
    {"owner_wait_s", "an owner's password log-in while 20 or 50 machines guess, the slower", 2},
    {"owner_typos_wait_s", "the same after four typos at home, while 250 or 500 machines guess, the slower", 2},
    {"owner_attacked_wait_s", "the same with a stranger's known addresses, moving slots or spent turns, the slowest",
     2},
    {"newcomer_wait_s", "a newcomer's sign-up beside 300 addresses that keep passwords ahead in flight", 2},
    {"guess_count_full_us", "what a guess costs the counts in memory beside 100,000 others", 5},
    {"player_board_ms", "the boards of players, beside 30,000 players, most nameless, and 3,000 entered teams", 5},
    {"team_board_ms", "the boards of teams, beside the same", 5},
    {"team_tournament_board_ms", "the board of the team tournament, beside the same", 5},
    {"star_tournament_board_ms", "the board of the star tournament, beside the same", 5},
    {"team_search_ms", "a search for a word in 3,000 of those teams' names", 5},
    {"flooded_probe_wait_s", "a probe while 8 machines ask for the slowest of these, 8 at a time each", 1},

    {"start_ms", "the game, for a player at level 60"},
    {"first_start_ms", "the game, on an empty data folder"},
    {"bare_start_ms", "the bare window"},
    {"draw_ms", "a full board's frame"},
    {"bare_draw_ms", "its quads in the bare loop"},
    {"sprites_ms", "a frame of the 300 sprites"},
    {"bare_sprites_ms", "their quads in the bare loop"},
    {"cubes_p99_ms", "cube with cube"},
    {"bonus_p99_ms", "the end bonus"},
    {"scroll_p99_ms", "a scrolling leaderboard of 100 rows"},
    {"worst_screen_ms", "the longest frame while opening a screen"},
    {"worst_level_ms", "the longest frame while loading a level"},
    {"memory_mb", "the game's peak"},
    {"bare_memory_mb", "the bare window's"},
    {"sim_speed_cpu", "game seconds per second of processor time, which a busy machine changes less"},
    {"device_login_100_ms", "a known device's log-in with 100 players"},
    {"device_login_4000_ms", "with 4,000"},
    {"device_login_20000_ms", "with 20,000"},
    {"owner_wait_20_s", "the owner's wait while 20 machines guess"},
    {"owner_wait_50_s", "while 50 do"},
    {"typos_wait_250_s", "the owner's wait after four typos while 250 machines guess"},
    {"typos_wait_500_s", "while 500 do"},
    {"attack_credentials_wait_s", "the owner's wait while 250 addresses known by credentials keep guesses in flight"},
    {"attack_moving_slots_wait_s", "while 250 such slots move to a fresh address after two guesses"},
    {"attack_old_machine_wait_s", "after a stranger on a machine the owner used spent the turns there"},
    {"signed_up_typos_wait_s", "of an owner who only signed up at home, while 250 machines guess"},
    {"guess_count_empty_us", "what a guess costs the counts in memory with none beside it"},
    {"attack_passwords_wait_s", "left: the same beside 250 addresses that proved themselves by right passwords"},
    {"attack_sign_ups_wait_s", "left: beside 250 addresses that each signed up two accounts and guess at them in turn"},
    {"new_address_wait_s", "left: an owner on an address new to the account, in the first wave of 250 guessers"},
};

}  // namespace

std::string AsTable(const Figures& figures) {
    constexpr auto kLine = "{:<24} {:>9}  {:<13} {:<5} {}\n";
    std::string table = fmt::format(kLine, "name", "value", "bound", "", "what");
    for (const auto& [name, meaning, atMost, atLeast] : kRows) {
        // Running a single part measures only some of the figures, so the rows of the others are
        // skipped.
        if (!figures.contains(name)) continue;
        const double value = figures.at(name);
        std::string bound;
        if (atMost) bound = fmt::format("at most {:g}", *atMost);
        // Would replace the text of an upper bound. No row has both, though the check below would
        // honor both.
        if (atLeast) bound = fmt::format("at least {:g}", *atLeast);
        // A missing bound is replaced by the value itself, which then always passes. The bounds
        // are inclusive: 30 draw calls hold against at most 30, and 31 miss.
        const bool holds = value <= atMost.value_or(value) && value >= atLeast.value_or(value);
        const char* verdict = bound.empty() ? "" : holds ? "ok" : "MISS";
        // Rounded for display only. A draw_ratio of 1.254 is shown as 1.25 and still misses its
        // bound of 1.25.
        const std::string shown = value == kTimedOut ? kTimedOutText : fmt::format("{:.2f}", value);
        table += fmt::format(kLine, name, shown, bound, verdict, meaning);
    }
    return table;
}

std::string AsJson(const Figures& figures) {
    // The ordered kind keeps the order of the rows, where the plain one would sort by name.
    auto json = nlohmann::ordered_json::object();
    for (const Row& row : kRows) {
        if (!figures.contains(row.name)) continue;
        const double value = figures.at(row.name);
        if (value == kTimedOut) {
            // Written as text, which FromJson turns back into the same marker.
            json[row.name] = kTimedOutText;
        } else {
            json[row.name] = value;
        }
    }
    // Without an indent, dump puts everything on one line that begins with a brace, which is what
    // MeasureAll waits for. The line break matters too, since Process drops a line that lacks one.
    return json.dump() + '\n';
}

// Reads back what AsJson wrote. Malformed text throws, and so does any string other than the one
// for a timeout, because it cannot be read as a number.
Figures FromJson(const std::string& text) {
    Figures figures;
    const nlohmann::json json = nlohmann::json::parse(text);
    for (const auto& [name, value] : json.items()) {
        figures[name] = value == kTimedOutText ? kTimedOut : value.get<double>();
    }
    return figures;
}

// Sorts its own copy, so the caller's values keep their order, and picks one measured value
// without interpolating. With 250 values, a share of 0.99 gives index 247, which leaves two values
// above it. A share of 0.5 over four values gives index 2, the upper of the middle two.
double Percentile(std::vector<double> values, double share) {
    // An empty list has no last index: size() - 1 would wrap around to a huge number.
    if (values.empty()) throw std::logic_error("Nothing was measured");
    std::ranges::sort(values);
    // The cap matters for a share of 1, which would otherwise point one past the end.
    return values[std::min(static_cast<size_t>(share * values.size()), values.size() - 1)];
}

}  // namespace yumbo::bench
