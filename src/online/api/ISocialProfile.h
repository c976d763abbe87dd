// The player's team as the game holds it in memory. The team channel fills it and keeps it current; nothing of it is
// saved. Looking up a player who is not a member is never an error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/api/ChatRecords.h"
#include "online/api/TeamRecords.h"

namespace yumbo {

class ISocialProfile {
public:
    virtual ~ISocialProfile() = default;

    // Called once by the application root.
    virtual void Initialize() = 0;

    virtual std::int64_t TeamLeaderId() const = 0;
    virtual int TeamMemberCount() const = 0;
    virtual const std::string& TeamName() const = 0;
    virtual int TeamFlagId() const = 0;
    virtual const std::string& TeamDescription() const = 0;
    virtual int TeamType() const = 0;
    virtual int RequireLevel() const = 0;
    virtual const PlayerTeamData& TeamInfo() const = 0;
    // Highest total score first.
    virtual const std::vector<PlayerTeamMemeber>& TeamMembers() const = 0;
    virtual int TeamMemberMaxCount() const = 0;
    virtual bool IsPrivateTeam() const = 0;

    virtual void CreateTeam(std::int64_t playerId, std::string playerName, int levelIndex, int leagueIndex,
                            PlayerTeamData teamData) = 0;
    virtual void SetTeamData(PlayerTeamData teamData, std::vector<PlayerTeamMemeber> teamMembers) = 0;
    // Broadcasts OnTeamInfoChanged with a NewTeamInfo.
    virtual void RefreshSocialData(std::string teamName, std::string description, int type, int requireLevel) = 0;
    virtual void UpdateMemberScore(std::int64_t playerId, int levelScore, int leagueScore) = 0;
    virtual void AddTeamMember(const AddMemberData& member) = 0;
    // Gives the member's name. A leaderId above 0 names the leader from now on.
    virtual std::string RemoveTeamMember(std::int64_t playerId, std::int64_t leaderId) = 0;
    virtual std::string GetMemberName(std::int64_t senderId) const = 0;
    virtual void ClearData() = 0;
    // Gives the member's index in TeamMembers, or -1. The team's weekly helps grow either way.
    virtual int AddPlayerHelpCount(std::int64_t playerId) = 0;
    virtual void ResetTeamHelps() = 0;
    virtual void ResetLeagueScores() = 0;
    virtual void UpdatePlayerName(std::string name, int flagId, std::int64_t playerId) = 0;
};

}  // namespace yumbo
