// A team's chat: its lines, the applications to join, and the requests for lives. Each is stored in the history and
// told to the members who are on line, the sender among them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/api/ChatRecords.h"
#include "standins/server/rules/Players.h"

namespace yumbo::server::chat {

// Oldest first; each entry is a MessageContent as JSON.
std::vector<std::string> History(Realm& realm, Id teamId);

// A few of a team's samples count as always on line.
inline constexpr int kSamplesOnline = 3;
int OnlineCount(Realm& realm, Id teamId);
void AnnounceOnlineCount(Realm& realm, Id teamId);

void Say(Realm& realm, const Player& player, const std::string& text);
// Counts once for each reporter. Enough reports remove the line.
void Report(Realm& realm, const Player& reporter, Id authorId, std::int64_t createTime);

// How many entries a team's history keeps. Chat lines share what the open requests leave, the oldest going first; a
// request stays until it is answered or withdrawn, or ends by its own rule below.
inline constexpr int kHistoryLength = 55;
// More would only make the leader's list longer than anyone answers. A full list lets go of the newest application
// from the address that holds the most places, and refuses a newcomer from an address that would then hold as many as
// any (429); so does a history that the open requests alone would overfill.
inline constexpr int kMostOpenApplications = 10;
// Accounts cost nothing, so those from one address may not take more of a team's list than this.
inline constexpr int kApplicationsFromOneAddress = 2;
// A player's oldest application ends when they make one more, and lapses (teams::Lapse).
inline constexpr int kApplicationsPerPlayer = 3;
// Accounts cost nothing, so the applications to a team that lapse are counted by their address too: after this many
// within the hour, before the leader could see them, an application from there to that team stays until it is
// answered, and is passed over when its sender makes one more. Only the accounts whose applications lapsed there are
// kept off the team meanwhile; others on the address may still apply.
inline constexpr int kLapsesFromOneAddress = 2;
// Refuses with 208 while an earlier application to the team waits, and with 429 while kApplicationsFromOneAddress from
// `address` wait, while the applicant's own application there has lapsed and so have kLapsesFromOneAddress from
// `address`, while none of the applicant's others may end, or while the list is full and `address` would hold as many
// as any other. An empty address, for a player that acts within the server, has no such limit.
void Apply(Realm& realm, const Player& applicant, Id teamId, const std::string& address);
// Where an open application came from, as Apply was given it; null if there is none.
std::optional<std::string> ApplicationAddress(Realm& realm, Id teamId, Id applicantId);
// Takes an application or a request out of the history, and tells whether there was one.
bool Withdraw(Realm& realm, Id teamId, EMessageType type, Id senderId);
void WithdrawApplications(Realm& realm, Id teamId);

// Both give null when done, and otherwise the reason for a "DonateError".
const char* AskForLives(Realm& realm, const Player& player);
const char* GiveLife(Realm& realm, const Player& donor, Id askerId);

// Starts the count of helps afresh when a new week has begun. Gives the start of the next.
DateTime KeepWeek(Realm& realm);

}  // namespace yumbo::server::chat
