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

Reply Suggest(Call& call) {
    return Listed(
        call.realm.db.All<Team>("SELECT * FROM teamTotals WHERE requiredLevel <= ? AND memberCount < ? "
                                "ORDER BY isSample, type, zone != ?, score DESC LIMIT ?",
                                call.Number(3), kMaxTeamMembers, call.Text(4), kListedTeams));
}

Reply Search(Call& call) {
    return Listed(
        call.realm.db.All<Team>("SELECT * FROM teamTotals WHERE instr(lower(name), lower(?)) "
                                "ORDER BY isSample, score DESC LIMIT ?",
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
