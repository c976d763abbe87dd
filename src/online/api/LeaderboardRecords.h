// The rows of the player and team leaderboards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

struct PlayerLeaderboard {
    std::int64_t playerId = 0;
    std::string playerName;
    int levelIndex = 0;
    int leagueIndex = 0;
    int flageId = 0;
    std::string teamName;

    // What the board ranks by.
    std::int64_t Value() const { return std::int64_t{levelIndex} + leagueIndex; }
};
RECORD(PlayerLeaderboard, playerId, playerName, levelIndex, leagueIndex, flageId, teamName)

struct TeamLeaderboard {
    std::int64_t id = 0;
    std::string name;
    int value = 0;  // The team's score.
    int flageId = 0;
};
RECORD(TeamLeaderboard, id, name, value, flageId)

template <class Row>
struct LeaderboardResult {
    std::vector<Row> localItems;  // The board of the player's zone.
    std::vector<Row> worldItems;
};
RECORD(LeaderboardResult<PlayerLeaderboard>, localItems, worldItems)
RECORD(LeaderboardResult<TeamLeaderboard>, localItems, worldItems)

}  // namespace yumbo
