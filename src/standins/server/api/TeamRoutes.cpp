// Finding, viewing, founding, joining and leaving teams. What members do together goes over the team channel.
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

// Real teams before samples, by type, those of the player's zone first, then by score. Each statement walks an index
// in that order and stops when the list is full, and the next kind of team is found by a seek.
Reply Suggest(Call& call) {
    const std::int64_t level = call.Number(3);
    const std::string& zone = call.Text(4);
    std::vector<Team> found;
    const auto add = [&](const std::vector<Team>& more) { found.insert(found.end(), more.begin(), more.end()); };
    std::optional<Team> kind = call.realm.db.First<Team>("SELECT * FROM teams ORDER BY isSample, type LIMIT 1");
    while (kind && std::ssize(found) < kListedTeams) {
        add(call.realm.db.All<Team>(
            "SELECT * FROM teamTotals WHERE isSample = ? AND type = ? AND zone = ? AND requiredLevel <= ? "
            "AND memberCount < ? ORDER BY score DESC, id LIMIT ?",
            kind->isSample, kind->type, zone, level, kMaxTeamMembers, kListedTeams - std::ssize(found)));
        add(call.realm.db.All<Team>(
            "SELECT * FROM teamTotals WHERE isSample = ? AND type = ? AND zone != ? AND requiredLevel <= ? "
            "AND memberCount < ? ORDER BY score DESC, id LIMIT ?",
            kind->isSample, kind->type, zone, level, kMaxTeamMembers, kListedTeams - std::ssize(found)));
        kind = call.realm.db.First<Team>(
            "SELECT * FROM teams WHERE (isSample, type) > (?, ?) ORDER BY isSample, type LIMIT 1", kind->isSample,
            kind->type);
    }
    return Listed(found);
}

// Any part of a name, in any case. The pieces of three letters find the candidates, which the exact test then keeps
// or drops; a shorter text finds none.
Reply Search(Call& call) {
    return Listed(call.realm.db.All<Team>(
        "SELECT t.* FROM teamNames JOIN teamTotals t ON t.id = teamNames.rowid "
        "WHERE teamNames MATCH '\"' || replace(?1, '\"', '\"\"') || '\"' AND instr(lower(t.name), lower(?1)) "
        "ORDER BY t.isSample, t.score DESC, t.id LIMIT ?2",
        call.Text(3), kListedTeams));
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
