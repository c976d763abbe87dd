#include "standins/server/rules/Teams.h"

#include <fmt/core.h>

#include "framework/utility/StringExtensions.h"
#include "online/api/RealTimeMessage.h"
#include "standins/server/rules/Chat.h"
#include "standins/server/rules/Texts.h"
#include "standins/server/rules/Tournaments.h"

namespace yumbo::server::teams {
namespace {

// How long a team stays shut to a player whom it has turned away or removed, and its list of applications to the
// address that a denied application came from: accounts cost nothing, so a denial costs a stranger one address for this
// long, and a leader clears a crowd from a few addresses with as many denials.
constexpr TimeSpan kBarTime = TimeSpan::FromDays(7);
// Long beside the seconds that the leader needs to answer, so that an address that ends its applications to a team
// before then is soon out of lapses there; short for an honest player who applied elsewhere and wants to come back.
constexpr TimeSpan kLapseTime = TimeSpan::FromHours(1);
// How many ended bars each new one takes along, so that a write costs the same however many have ended at once, and
// the ended still go faster than new ones come.
constexpr int kEndedLetGo = 2;

NewTeamInfo Checked(const NewTeamInfo& info, const Player& leader) {
    Require((info.teamType == kOpenTeamType || info.teamType == kClosedTeamType) && info.requireLevel >= 0,
            Status::NotAcceptable);
    Require(info.requireLevel <= leader.level, kLevelTooLow);
    return {Accepted(info.teamName, kTeamNameLimits), Accepted(info.description, kDescriptionLimits), info.teamType,
            info.requireLevel};
}

void Admit(Realm& realm, const Player& player, Id teamId) {
    realm.db.Run("UPDATE players SET teamId = ?, helps = 0 WHERE id = ?", teamId, player.id);
    realm.presence.TellTeam(teamId, ADD_NEW_MEMBER_METHOD,
                            ToJsonText(AddMemberData{player.id, player.name, player.level, player.league}));
}

// A denial's bar with an address shuts the team's list of applications to every account from there.
void Bar(Realm& realm, Id teamId, Id playerId, Status status, const std::string& address = {},
         TimeSpan length = kBarTime) {
    realm.db.Run("DELETE FROM bars WHERE rowid IN (SELECT rowid FROM bars WHERE until <= ? LIMIT ?)", realm.now,
                 kEndedLetGo);
    realm.db.Run("INSERT INTO bars (teamId, playerId, status, until, address) VALUES (?, ?, ?, ?, ?)", teamId, playerId,
                 status, realm.now + length, address);
}

// The bars of the team against the address that keep that status and have not ended.
int Count(Realm& realm, Id teamId, const std::string& address, Status status) {
    return static_cast<int>(
        realm.db.Number("SELECT count(*) FROM bars WHERE teamId = ? AND address = ? AND status = ? AND until > ?",
                        teamId, address, status, realm.now));
}

// Comes after the message that tells of it, which the member too must hear.
void Remove(Realm& realm, const Player& member) {
    realm.db.Run("UPDATE players SET teamId = 0 WHERE id = ?", member.id);
    chat::Withdraw(realm, member.teamId, EMessageType::DonateRequest, member.id);
    tournaments::LeaveTeam(realm, member.id);
    realm.presence.RemovePlayer(member.id);
    chat::AnnounceOnlineCount(realm, member.teamId);
}

}  // namespace

std::string FoldedName(std::string_view name) { return StringExtensions::FoldCase(name); }

std::optional<Team> Find(Realm& realm, Id id) {
    return realm.db.First<Team>("SELECT * FROM teamTotals WHERE id = ?", id);
}

Team Get(Realm& realm, Id id) {
    const std::optional<Team> team = Find(realm, id);
    Require(team.has_value(), Status::NoContent);
    return *team;
}

Team LedBy(Realm& realm, const Player& player) {
    const std::optional<Team> team = Find(realm, player.teamId);
    Require(team && team->leaderId == player.id, Status::Forbidden);
    return *team;
}

std::vector<PlayerTeamMemeber> Members(Realm& realm, Id teamId) {
    return realm.db.All<PlayerTeamMemeber>(
        "SELECT id AS playerId, name, level AS levelIndex, league AS leagueIndex, helps FROM players "
        "WHERE teamId = ? ORDER BY level + league DESC, id",
        teamId);
}

Id Create(Realm& realm, const Player& leader, const CreateTeamData& data) {
    Require(leader.teamId == 0, kInATeamAlready);
    Require(data.flagId >= 0, Status::NotAcceptable);
    const NewTeamInfo info = Checked({data.name, data.description, data.type, data.requireLevel}, leader);
    const Id id = realm.db.Number(
        "INSERT INTO teams (name, foldedName, description, flag, type, requiredLevel, zone, leaderId) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
        info.teamName, FoldedName(info.teamName), info.description, data.flagId, info.teamType, info.requireLevel,
        leader.zone, leader.id);
    Admit(realm, leader, id);
    return id;
}

void Edit(Realm& realm, const Player& leader, const NewTeamInfo& wanted) {
    const NewTeamInfo info = Checked(wanted, leader);
    realm.db.Run("UPDATE teams SET name = ?, foldedName = ?, description = ?, type = ?, requiredLevel = ? WHERE id = ?",
                 info.teamName, FoldedName(info.teamName), info.description, info.teamType, info.requireLevel,
                 leader.teamId);
    if (info.teamType == kOpenTeamType) chat::WithdrawApplications(realm, leader.teamId);
    realm.presence.TellTeam(leader.teamId, UPDATE_TEAM_INFO_METHOD, ToJsonText(info));
}

Status Join(Realm& realm, const Player& player, const Team& team, const std::string& address) {
    Require(player.teamId == 0, kInATeamAlready);
    const auto bar = realm.db.First<Status>(
        "SELECT status FROM bars WHERE teamId = ? AND playerId = ? AND status != ? AND until > ?", team.id, player.id,
        kLapsedApplication, realm.now);
    if (bar) throw Refusal{*bar};
    Require(player.level >= team.requiredLevel, kLevelTooLow);
    Require(team.memberCount < kMaxTeamMembers, kTeamFull);

    if (team.type == kClosedTeamType) {
        Require(address.empty() || Count(realm, team.id, address, kDeniedEarlier) == 0, kDeniedEarlier);
        chat::Apply(realm, player, team.id, address);
        return Status::Accepted;
    }
    Admit(realm, player, team.id);
    return Status::OK;
}

const char* Accept(Realm& realm, const Team& team, Id applicantId) {
    const bool hasApplied = chat::Withdraw(realm, team.id, EMessageType::JoinReqeust, applicantId);
    const std::optional<Player> applicant = players::Find(realm, applicantId);
    if (applicant && applicant->teamId == team.id) return "Member";
    if (!applicant || !hasApplied || applicant->teamId != 0) return "OtherTeam";
    if (applicant->level < team.requiredLevel) return "Level";
    if (team.memberCount >= kMaxTeamMembers) {
        chat::WithdrawApplications(realm, team.id);
        return "Full";
    }
    Admit(realm, *applicant, team.id);
    return nullptr;
}

void Deny(Realm& realm, const Team& team, Id applicantId) {
    if (const std::optional<std::string> address = chat::ApplicationAddress(realm, team.id, applicantId)) {
        chat::Withdraw(realm, team.id, EMessageType::JoinReqeust, applicantId);
        Bar(realm, team.id, applicantId, kDeniedEarlier, *address);
    }
    realm.presence.TellTeam(team.id, DENY_JOIN_METHOD, std::to_string(applicantId));
}

void Lapse(Realm& realm, Id teamId, Id applicantId, const std::string& address) {
    if (!address.empty()) Bar(realm, teamId, applicantId, kLapsedApplication, address, kLapseTime);
}

int Lapsed(Realm& realm, Id teamId, const std::string& address) {
    return Count(realm, teamId, address, kLapsedApplication);
}

bool HasLapsed(Realm& realm, Id teamId, Id applicantId) {
    return realm.db.Number("SELECT count(*) FROM bars WHERE teamId = ? AND playerId = ? AND status = ? AND until > ?",
                           teamId, applicantId, kLapsedApplication, realm.now) > 0;
}

void Leave(Realm& realm, const Player& player) {
    const Team team = Get(realm, player.teamId);
    const Id successor = realm.db.Number(
        "SELECT id FROM players WHERE teamId = ? AND id != ? AND NOT isSample ORDER BY level + league DESC, id",
        team.id, player.id);
    const Id leaderId = team.leaderId == player.id ? successor : team.leaderId;
    realm.presence.TellTeam(team.id, LEAVE_TEAMS_METHOD, fmt::format("{}&{}", player.id, leaderId));
    Remove(realm, player);

    if (leaderId != 0) {
        realm.db.Run("UPDATE teams SET leaderId = ? WHERE id = ?", leaderId, team.id);
    } else {
        realm.db.Run("UPDATE players SET teamId = 0 WHERE teamId = ?", team.id);
        realm.db.Run("DELETE FROM teams WHERE id = ?", team.id);
    }
}

void Kick(Realm& realm, const Player& member) {
    realm.presence.TellTeam(member.teamId, KICK_MEMBER_METHOD, std::to_string(member.id));
    Remove(realm, member);
    Bar(realm, member.teamId, member.id, kKickedEarlier);
}

}  // namespace yumbo::server::teams
