// The sample players and teams, who keep a lone player company. They hear of what real players do, and answer a little
// later by the server's clock, under the same rules as everyone else.
#pragma once

#include <optional>

#include "standins/server/rules/Teams.h"

namespace yumbo::server::samples {

// For a new database.
void Seed(Realm& realm);

void OnTeamCreated(Realm& realm, Id teamId);
void OnApplied(Realm& realm, const Player& applicant, const Team& team);
void OnChannelOpened(Realm& realm, const Player& player);
void OnSaid(Realm& realm, const Player& player);
void OnAskedForLives(Realm& realm, const Player& player);
void OnGivenLife(Realm& realm, Id askerId);
void OnCodeRedeemed(Realm& realm, const Player& redeemer, const Player& owner);

// Does the earliest thing that is due, if any, and tells whether there was one.
bool DoNextChore(Realm& realm);
std::optional<DateTime> NextChoreTime(Realm& realm);

}  // namespace yumbo::server::samples
