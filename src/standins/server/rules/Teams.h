// Teams and who belongs to them. Every change is told to the members who are on line. Whether the caller has the right
// to ask for a change is for the caller to check.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/api/TeamRecords.h"
#include "standins/server/rules/Players.h"

namespace yumbo::server {

// The game server's own answers to a join.
inline constexpr Status kKickedEarlier{241};
inline constexpr Status kDeniedEarlier{242};
inline constexpr Status kTeamFull{250};
inline constexpr Status kInATeamAlready{252};
inline constexpr Status kLevelTooLow{253};
// The status that a bar keeps for an application that its sender ended before the leader answered it. It bars nobody by
// itself: chat::Apply counts these bars of a team by address and by account.
inline constexpr Status kLapsedApplication = Status::TooManyRequests;

// A row of the view teamTotals.
struct Team {
    Id id = 0;
    bool isSample = false;
    std::string name;
    std::string description;
    int flag = 0;
    int type = kOpenTeamType;
    int requiredLevel = 0;
    std::string zone;
    Id leaderId = 0;
    int memberCount = 0;
    int score = 0;
    int helps = 0;
};
RECORD(Team, id, isSample, name, description, flag, type, requiredLevel, zone, leaderId, memberCount, score, helps)

namespace teams {

// A name as the search meets it, by Unicode's full case folding. The column foldedName holds it beside every name.
std::string FoldedName(std::string_view name);

std::optional<Team> Find(Realm& realm, Id id);
// Refuses with 204 if there is none.
Team Get(Realm& realm, Id id);
// The team that the player leads. Refuses with 403 if there is none.
Team LedBy(Realm& realm, const Player& player);
// Highest score first.
std::vector<PlayerTeamMemeber> Members(Realm& realm, Id teamId);

Id Create(Realm& realm, const Player& leader, const CreateTeamData& data);
void Edit(Realm& realm, const Player& leader, const NewTeamInfo& info);

// Joins an open team (200) or applies to a closed one (202), from `address` as the server counts it. Any other outcome
// is a refusal: 242 also for an application from an address whose application the team denied.
Status Join(Realm& realm, const Player& player, const Team& team, const std::string& address = {});
// Settles an application. Gives null if the applicant is now a member, and otherwise the reason as the game knows it.
const char* Accept(Realm& realm, const Team& team, Id applicantId);
void Deny(Realm& realm, const Team& team, Id applicantId);
// For an application that its sender has ended unanswered, by applying elsewhere, so that applications cut short before
// the leader can deny them buy an address no more time on the list than chat::kLapsesFromOneAddress of them.
void Lapse(Realm& realm, Id teamId, Id applicantId, const std::string& address);
// How many of the address's applications to the team have lapsed within kLapseTime.
int Lapsed(Realm& realm, Id teamId, const std::string& address);
// Whether one of the player's applications to the team has lapsed within kLapseTime, from any address.
bool HasLapsed(Realm& realm, Id teamId, Id applicantId);

// The best remaining player takes over from a leader. A player's team ends when only samples are left in it.
void Leave(Realm& realm, const Player& player);
void Kick(Realm& realm, const Player& member);

}  // namespace teams
}  // namespace yumbo::server
