// The player's team in memory. The application root owns it; it registers itself as ISocialProfile.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "online/api/ISocialProfile.h"

namespace yumbo {

class IEventManager;

// Readers get the team through ISocialProfile, while the donation time below is reached only
// through this class. There is no lock, so calls must not overlap between threads.
class SocialProfile : public Object, public ISocialProfile {
public:
    SocialProfile();
    void Initialize() override;

    std::int64_t TeamLeaderId() const override { return _teamInfo.leaderId; }
    // Counts the members in the list, not a number sent by the server.
    int TeamMemberCount() const override { return static_cast<int>(_membersInfo.size()); }
    const std::string& TeamName() const override { return _teamInfo.teamName; }
    int TeamFlagId() const override { return _teamInfo.teamFlagId; }
    const std::string& TeamDescription() const override { return _teamInfo.description; }
    int TeamType() const override { return _teamInfo.teamType; }
    int RequireLevel() const override { return _teamInfo.requierLevel; }
    // A reference to the live data: it shows later changes, so copy it to keep a snapshot.
    const PlayerTeamData& TeamInfo() const override { return _teamInfo; }
    // Also live. Adding, removing or sorting members moves the elements, so do not hold pointers
    // or iterators into it across a change.
    const std::vector<PlayerTeamMemeber>& TeamMembers() const override { return _membersInfo; }
    int TeamMemberMaxCount() const override { return kMaxTeamMembers; }
    bool IsPrivateTeam() const override { return _teamInfo.teamType == kClosedTeamType; }

    void CreateTeam(std::int64_t playerId, std::string playerName, int levelIndex, int leagueIndex,
                    PlayerTeamData teamData) override;
    // Takes the members in whatever order and sorts them itself.
    void SetTeamData(PlayerTeamData teamData, std::vector<PlayerTeamMemeber> teamMembers) override;
    void RefreshSocialData(std::string teamName, std::string description, int type, int requireLevel) override;
    void UpdateMemberScore(std::int64_t playerId, int levelScore, int leagueScore) override;
    void AddTeamMember(const AddMemberData& member) override;
    // Gives the name of the removed member, or an empty string for a stranger. A leaderId above 0
    // also becomes the new leader.
    std::string RemoveTeamMember(std::int64_t playerId, std::int64_t leaderId) override;
    std::string GetMemberName(std::int64_t senderId) const override;
    void ClearData() override;
    // Gives the member's index, or -1 for a stranger.
    int AddPlayerHelpCount(std::int64_t playerId) override;
    void ResetTeamHelps() override;
    void ResetLeagueScores() override;
    // Only the name is stored; the flag is ignored.
    void UpdatePlayerName(std::string name, int flagId, std::int64_t playerId) override;

    // Kept in the preferences; 0 when absent.
    float DonationPassedTime() const;
    void SetDonationPassedTime(float seconds);
    // Does nothing: the server keeps the time of the last request.
    void SetAskDonationPassedTime(float) {}

private:
    int IndexOf(std::int64_t playerId) const;  // -1 for a stranger.
    void SortMembers();
    void SumTeamScore();

    PlayerTeamData _teamInfo;
    // In rank order after each sort, see SortMembers.
    std::vector<PlayerTeamMemeber> _membersInfo;
    // Not set until Initialize has run.
    Ref<IEventManager> _eventManager;
};

}  // namespace yumbo
