// Finding, viewing, founding, joining and leaving teams. What members do together goes over the team channel.
#include <algorithm>

#include "engine/text/Utf8.h"
#include "framework/utility/StringExtensions.h"
#include "online/rest/Endpoints.h"
#include "standins/server/api/Router.h"
#include "standins/server/rules/Samples.h"

namespace yumbo::server {
namespace {

constexpr int kListedTeams = 20;

void RefuseBanned(const Call& call) { Require(!call.player.IsBanned(call.realm.now), Status::Forbidden); }

TeamPrimaryData Summary(const Team& team) {
    return {team.id,   team.name,  team.description, team.requiredLevel, team.flag,
            team.type, team.score, team.helps,       team.memberCount};
}

Reply Listed(const std::vector<Team>& found) {
    Require(!found.empty(), Status::NoContent);
    TeamSearchResult result;
    for (const Team& team : found) result.foundTeams.push_back(Summary(team));
    return JsonReply(result);
}

Reply Create(Call& call) {
    RefuseBanned(call);
    const Id teamId = teams::Create(call.realm, call.player, call.Body<CreateTeamData>());
    samples::OnTeamCreated(call.realm, teamId);
    return NumberReply(teamId);
}

Reply Join(Call& call) {
    RefuseBanned(call);
    const Team team = teams::Get(call.realm, call.Number(3));
    const Status outcome = teams::Join(call.realm, call.player, team, call.request.peer);
    if (outcome == Status::Accepted) samples::OnApplied(call.realm, call.player, team);
    return {outcome};
}

Reply Leave(Call& call) {
    teams::Leave(call.realm, call.player);
    return {};
}

Reply Membership(Call& call) { return NumberReply(call.player.teamId); }

Reply Edit(Call& call) {
    RefuseBanned(call);
    teams::LedBy(call.realm, call.player);
    teams::Edit(call.realm, call.player, call.Body<NewTeamInfo>());
    return {};
}

Reply MemberInfo(Call& call) {
    const Team team = teams::Get(call.realm, call.Number(3));
    return JsonReply(TeamMembersData{team.leaderId, teams::Members(call.realm, team.id)});
}

Reply FullData(Call& call) {
    const Team team = teams::Get(call.realm, call.Number(3));
    return JsonReply(TeamFullData{Summary(team), teams::Members(call.realm, team.id)});
}

// The rows that a list may look at before it filters or sorts them, so that what a request reads is bounded by what it
// answers, whatever strangers add: the suggestions look at a list's worth of each kind, the search at five.
constexpr int kOfferedLookedAt = kListedTeams;
constexpr int kFoundLookedAt = 5 * kListedTeams;
// The statements of the suggestions say "memberCount BETWEEN 1 AND 49", as the indexes of offered teams do.
static_assert(kMaxTeamMembers == 50);

void AddNew(std::vector<Team>& found, const std::vector<Team>& more) {
    for (const Team& team : more) {
        if (std::ssize(found) == kListedTeams) return;
        if (std::ranges::none_of(found, [&](const Team& other) { return other.id == team.id; })) found.push_back(team);
    }
}

// Real teams before samples, open before closed. Of each kind: the best-scored teams of the player's zone that the
// player may join, then those of other zones, each among the 20 best of their kind that are neither empty nor full;
// then, while the list is short, those whose required level is nearest the player's. The indexes hold only the teams
// that may be offered, so no statement reads more rows than a list holds, or twice that.
Reply Suggest(Call& call) {
    const std::int64_t level = call.Number(3);
    const std::string& zone = call.Text(4);
    std::vector<Team> found;
    for (const bool isSample : {false, true}) {
        for (const int type : {kOpenTeamType, kClosedTeamType}) {
            AddNew(found, call.realm.db.All<Team>(
                              "SELECT * FROM (SELECT * FROM teams WHERE isSample = ? AND type = ? AND zone = ? "
                              "AND memberCount BETWEEN 1 AND 49 ORDER BY score DESC, id LIMIT ?) "
                              "WHERE requiredLevel <= ?",
                              isSample, type, zone, kOfferedLookedAt, level));
            AddNew(found, call.realm.db.All<Team>("SELECT * FROM (SELECT * FROM teams WHERE isSample = ? AND type = ? "
                                                  "AND memberCount BETWEEN 1 AND 49 ORDER BY score DESC, id LIMIT ?) "
                                                  "WHERE zone != ? AND requiredLevel <= ?",
                                                  isSample, type, kOfferedLookedAt, zone, level));
            AddNew(found, call.realm.db.All<Team>(
                              "SELECT * FROM teams WHERE isSample = ? AND type = ? AND requiredLevel <= ? "
                              "AND memberCount BETWEEN 1 AND 49 ORDER BY requiredLevel DESC, score DESC, id LIMIT ?",
                              isSample, type, level, 2 * kListedTeams));
            if (std::ssize(found) == kListedTeams) return Listed(found);
        }
    }
    return Listed(found);
}

// Any part of a name, in any case of any script: both sides are folded alike. First the teams named just so, then
// those whose names hold the text, of which the earliest founded are taken (so that a flood of new teams cannot push
// them aside) and then sorted: names that begin with the text first, then real teams before samples, by score. A
// text of fewer than three characters finds none, as the pieces of names have three.
Reply Search(Call& call) {
    const std::string text = teams::FoldedName(StringExtensions::Trim(call.Text(3)));
    Require(utf8::Length(text) >= 3, Status::NoContent);
    std::vector<Team> found;
    AddNew(found, call.realm.db.All<Team>(
                      "SELECT * FROM teamTotals WHERE foldedName = ? ORDER BY isSample, score DESC, id LIMIT ?", text,
                      kListedTeams));
    AddNew(found, call.realm.db.All<Team>(
                      "SELECT t.* FROM (SELECT rowid AS id FROM teamNames "
                      "WHERE teamNames MATCH '\"' || replace(?1, '\"', '\"\"') || '\"' ORDER BY rowid LIMIT ?2) "
                      "JOIN teamTotals t USING (id) WHERE instr(t.foldedName, ?1) "
                      "ORDER BY instr(t.foldedName, ?1) != 1, t.isSample, t.score DESC, t.id LIMIT ?3",
                      text, kFoundLookedAt, 2 * kListedTeams));
    return Listed(found);
}

}  // namespace

std::vector<Route> TeamRoutes() {
    using namespace endpoints;
    return {{Method::Post, CREATE_TEAM_URL, Access::Session, Create},
            {Method::Get, JOIN_TEAM_URL, Access::Session, Join},
            {Method::Get, LEAVE_TEAM_URL, Access::Session, Leave},
            {Method::Get, TEAM_STATE_URL, Access::Session, Membership},
            {Method::Post, EDIT_TEAM_URL, Access::Session, Edit},
            {Method::Get, MEMBER_INFO_URL, Access::Session, MemberInfo},
            {Method::Get, TEAM_FULL_DATA_URL, Access::Session, FullData},
            {Method::Get, AVAILABLE_TEAM_URL, Access::Session, Suggest},
            {Method::Get, FIND_TEAM_URL, Access::Session, Search}};
}

}  // namespace yumbo::server
