// Teams and their members, as the team requests and the team channel carry them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

// The values of a team's type: anyone may join an open team, a closed one takes join requests.
inline constexpr int kOpenTeamType = 0;
inline constexpr int kClosedTeamType = 1;

inline constexpr int kMaxTeamMembers = 50;

struct CreateTeamData {
    std::int64_t playerId = 0;
    std::string name;
    std::string description;
    int requireLevel = 0;
    int flagId = 0;
    int type = kOpenTeamType;
    std::string zoneId;
};
RECORD(CreateTeamData, playerId, name, description, requireLevel, flagId, type, zoneId)

struct NewTeamInfo {
    std::string teamName;
    std::string description;
    int teamType = kOpenTeamType;
    int requireLevel = 0;

    bool operator==(const NewTeamInfo&) const = default;
};
RECORD(NewTeamInfo, teamName, description, teamType, requireLevel)

// The player's own team.
struct PlayerTeamData {
    std::int64_t teamId = 0;
    std::string teamName;
    std::int64_t leaderId = 0;
    std::string description;
    int requierLevel = 0;
    int teamFlagId = 0;
    int teamType = kOpenTeamType;
    std::string teamZoneId;
    int teamScore = 0;
    int weeklyHelps = 0;  // Lives that the members gave each other this week.

    bool IsValid() const { return teamId > 0; }
};
RECORD(PlayerTeamData, teamId, teamName, leaderId, description, requierLevel, teamFlagId, teamType, teamZoneId,
       teamScore, weeklyHelps)

struct PlayerTeamMemeber {
    std::int64_t playerId = 0;
    std::string name;
    int levelIndex = 0;
    int leagueIndex = 0;
    int helps = 0;

    std::int64_t TotalScore() const { return std::int64_t{levelIndex} + leagueIndex; }

    // The order of every member list: highest total first.
    static bool RanksAbove(const PlayerTeamMemeber& a, const PlayerTeamMemeber& b) {
        return a.TotalScore() > b.TotalScore();
    }
};
RECORD(PlayerTeamMemeber, playerId, name, levelIndex, leagueIndex, helps)

// A team as a search lists it.
struct TeamPrimaryData {
    std::int64_t teamId = 0;
    std::string teamName;
    std::string teamDescription;
    int teamRequierLevel = 0;
    int teamFlagId = 0;
    int teamType = kOpenTeamType;
    int teamScore = 0;
    int teamWeeklyHelps = 0;
    int teamMemberCount = 0;
};
RECORD(TeamPrimaryData, teamId, teamName, teamDescription, teamRequierLevel, teamFlagId, teamType, teamScore,
       teamWeeklyHelps, teamMemberCount)

struct TeamSearchResult {
    std::vector<TeamPrimaryData> foundTeams;

    int TeamCount() const { return static_cast<int>(foundTeams.size()); }
};
RECORD(TeamSearchResult, foundTeams)

struct TeamMembersData {
    std::int64_t leaderId = 0;
    std::optional<std::vector<PlayerTeamMemeber>> teamMembers;

    bool IsValid() const { return leaderId > 0 && teamMembers; }
};
RECORD(TeamMembersData, leaderId, teamMembers)

struct TeamFullData {
    TeamPrimaryData primaryData;
    std::vector<PlayerTeamMemeber> membersData;

    std::int64_t TeamId() const { return primaryData.teamId; }
    bool IsValid() const { return TeamId() > 0; }
};
RECORD(TeamFullData, primaryData, membersData)

// The snapshot that the server sends when the team channel opens.
struct PlayerSocialData {
    PlayerTeamData teamInfo;
    std::vector<PlayerTeamMemeber> teamMembers;
    std::vector<std::string> teamMessages;  // The chat history; each entry is a MessageContent as JSON.
    int onlinePlayers = 0;
    std::int64_t donateDate = 0;  // When the player last asked for lives, in tick form.
    bool hasReward = false;       // The welcome reward of a first team is due.
    int repLimit = 0;             // A chat line with this many abuse reports is removed.

    std::int64_t TeamId() const { return teamInfo.teamId; }
    int TeamType() const { return teamInfo.teamType; }
    bool IsValid() const { return teamInfo.IsValid(); }
    int TeamMemeberCount() const { return static_cast<int>(teamMembers.size()); }
    int MessageCount() const { return static_cast<int>(teamMessages.size()); }

    // Seconds since the player last asked for lives.
    double LastDonateDate() const;
};
RECORD(PlayerSocialData, teamInfo, teamMembers, teamMessages, onlinePlayers, donateDate, hasReward, repLimit)

}  // namespace yumbo
