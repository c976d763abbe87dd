/*
 * Reads a league answer of three fields joined by '&' and decides whether the player must be
 * turned away, and with which message.
 */
#include "menu/home/LeagueAnswer.h"

#include <charconv>

#include "framework/utility/StringExtensions.h"

namespace yumbo {
namespace {

constexpr std::string_view kStopped = "1";
constexpr std::string_view kRunning = "2";

// The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text give the
// fallback.
template <class Number>
Number NumberOr(std::string_view text, Number fallback) {
    Number number{};
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars reads up to end, not to a terminator
    const auto read = std::from_chars(text.data(), end, number);
    return read.ec == std::errc() && read.ptr == end ? number : fallback;
}

}  // namespace

LeagueAnswer LeagueAnswer::Parse(std::string_view text) {
    std::vector<std::string> fields = StringExtensions::Split(text, '&');
    // Missing fields become empty and extra ones are dropped, so the three reads below stay in
    // range.
    fields.resize(3);
    return {
        .levelLimit = NumberOr(fields[0], -1), .releaseVersion = VersionNumber(fields[1]), .leagueState = fields[2]};
}

double LeagueAnswer::VersionNumber(std::string_view text) { return NumberOr(text, 0.0); }

std::optional<LeagueRefusal> LeagueAnswer::Refusal(double myVersion, int maxGameLevel) const {
    // The version comes first, so an outdated game is told to update whatever the league's state.
    // An unreadable level limit is -1, which matches no real level count and ends in the last
    // refusal.
    if (myVersion < releaseVersion) return LeagueRefusal{"Update", "GetNewVersion"};
    if (leagueState == kStopped) return LeagueRefusal{"StopTheLeague", "LeagueIsCurrentlyStopped"};
    if (leagueState != kRunning) return LeagueRefusal{"LeagueEnding", "ThePremierLeagueEnded"};
    if (maxGameLevel != levelLimit) return LeagueRefusal{"LeagueEnding", "TheNextRoundWillFinished"};
    return std::nullopt;
}

}  // namespace yumbo
