/*
 * Keeps the player's team and its members in memory for the hub's requests and the team channel's
 * handlers, which both change it. Replacing the list, adding a member or updating a score sorts
 * the members again, so an index is good only until the next change. Only RefreshSocialData
 * broadcasts an event; after other changes the caller tells the listeners. It needs the event
 * manager, so Initialize must have run before it.
 */
#include "online/hub/SocialProfile.h"

#include <algorithm>
#include <utility>

#include "engine/core/Preferences.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {
namespace {

constexpr char ASK_DONATION_KEY[] = "AskDK";

}  // namespace

// Registering here makes the profile available through the locator at once. The event manager is
// looked up later, in Initialize, so it need not exist yet.
SocialProfile::SocialProfile() {
    _membersInfo.reserve(kMaxTeamMembers);
    CServiceLocator::Register<ISocialProfile>(this);
}

void SocialProfile::Initialize() { _eventManager = CServiceLocator::Resolve<IEventManager>(); }

// A new team starts with its creator as the only member.
void SocialProfile::CreateTeam(std::int64_t playerId, std::string playerName, int levelIndex, int leagueIndex,
                               PlayerTeamData teamData) {
    SetTeamData(std::move(teamData), {{playerId, std::move(playerName), levelIndex, leagueIndex}});
}

// Replaces everything, so nothing of an earlier team is left over. The team score is taken from
// the data as given and is not summed from the members.
void SocialProfile::SetTeamData(PlayerTeamData teamData, std::vector<PlayerTeamMemeber> teamMembers) {
    _teamInfo = std::move(teamData);
    _membersInfo.assign(teamMembers.begin(), teamMembers.end());
    SortMembers();
}

// The fields are set before the broadcast, so a listener that reads the profile sees the new
// values. Leader, flag and score stay as they were.
void SocialProfile::RefreshSocialData(std::string teamName, std::string description, int type, int requireLevel) {
    _teamInfo.teamName = teamName;
    _teamInfo.description = description;
    _teamInfo.teamType = type;
    _teamInfo.requierLevel = requireLevel;
    _eventManager->BroadcastEvent(ETypeEvent::OnTeamInfoChanged,
                                  NewTeamInfo{teamName, description, type, requireLevel});
}

// For a player who is not in the list no member changes, and the total is simply summed again.
void SocialProfile::UpdateMemberScore(std::int64_t playerId, int levelScore, int leagueScore) {
    if (const int index = IndexOf(playerId); index >= 0) {
        _membersInfo[index].levelIndex = levelScore;
        _membersInfo[index].leagueIndex = leagueScore;
    }
    SumTeamScore();
    SortMembers();
}

// The sort is stable, so a newcomer ends up behind members of equal rank.
void SocialProfile::AddTeamMember(const AddMemberData& member) {
    _membersInfo.push_back({member.playerId, member.name, member.levelScore, member.leagueScore});
    SortMembers();
}

std::string SocialProfile::RemoveTeamMember(std::int64_t playerId, std::int64_t leaderId) {
    // Zero or less means that the leader stays the same, which is what a kick passes.
    if (leaderId > 0) _teamInfo.leaderId = leaderId;
    // Must be read before the member is erased. It is empty for a player who is not in the list.
    std::string name = GetMemberName(playerId);
    if (const int index = IndexOf(playerId); index >= 0) _membersInfo.erase(_membersInfo.begin() + index);
    return name;
}

std::string SocialProfile::GetMemberName(std::int64_t senderId) const {
    const int index = IndexOf(senderId);
    return index >= 0 ? _membersInfo[index].name : "";
}

void SocialProfile::ClearData() { SetTeamData({}, {}); }

// The team's weekly count rises even for a stranger, for whom the result is -1. Otherwise the
// result is the member's place in the current order.
int SocialProfile::AddPlayerHelpCount(std::int64_t playerId) {
    ++_teamInfo.weeklyHelps;
    const int index = IndexOf(playerId);
    if (index >= 0) ++_membersInfo[index].helps;
    return index;
}

void SocialProfile::ResetTeamHelps() {
    _teamInfo.weeklyHelps = 0;
    for (PlayerTeamMemeber& member : _membersInfo) member.helps = 0;
}

// Level scores are kept, so the team's total has to be worked out anew.
void SocialProfile::ResetLeagueScores() {
    for (PlayerTeamMemeber& member : _membersInfo) member.leagueIndex = 0;
    SumTeamScore();
}

void SocialProfile::UpdatePlayerName(std::string name, int /*flagId*/, std::int64_t playerId) {
    if (const int index = IndexOf(playerId); index >= 0) _membersInfo[index].name = std::move(name);
}

float SocialProfile::DonationPassedTime() const { return Preferences::GetFloat(ASK_DONATION_KEY); }

void SocialProfile::SetDonationPassedTime(float seconds) { Preferences::SetFloat(ASK_DONATION_KEY, seconds); }

int SocialProfile::IndexOf(std::int64_t playerId) const {
    const auto found = std::ranges::find(_membersInfo, playerId, &PlayerTeamMemeber::playerId);
    return found == _membersInfo.end() ? -1 : static_cast<int>(found - _membersInfo.begin());
}

// Members of equal rank keep their order, so the list does not jump about on a refresh. RanksAbove
// must be a strict ordering for the sort to work.
void SocialProfile::SortMembers() {
    std::stable_sort(_membersInfo.begin(), _membersInfo.end(), PlayerTeamMemeber::RanksAbove);
}

// Adds up in 64 bits so that the running sum cannot overflow an int. The final total still has to
// fit one.
void SocialProfile::SumTeamScore() {
    std::int64_t sum = 0;
    for (const PlayerTeamMemeber& member : _membersInfo) sum += member.TotalScore();
    _teamInfo.teamScore = static_cast<int>(sum);
}

}  // namespace yumbo
