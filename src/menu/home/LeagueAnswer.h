// The server's word on whether the league can be played, and what follows from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yumbo {

// The text keys of the dialog that turns the player away.
struct LeagueRefusal {
    const char* title;
    const char* message;
};

struct LeagueAnswer {
    // From "<level limit>&<release version>&<league state>". What is missing or unreadable keeps its default.
    static LeagueAnswer Parse(std::string_view text);
    // Reads a version such as "1.25" as a decimal number; anything else is 0.
    static double VersionNumber(std::string_view text);

    // Nothing when the league is open to a game of this version and last level.
    std::optional<LeagueRefusal> Refusal(double myVersion, int maxGameLevel) const;

    int levelLimit = -1;
    double releaseVersion = 0;
    std::string leagueState;
};

}  // namespace yumbo
