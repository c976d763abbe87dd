// The star and team tournaments. One of each kind is always running. A player enters by winning a level, scores the
// stars won, and stays in that tournament until its result is settled: by a claim, or by seeing a board that pays
// nothing. The samples' scores grow with the clock.
#pragma once

#include <span>

#include "online/api/TournamentRecords.h"
#include "standins/server/rules/Players.h"

namespace yumbo::server::tournaments {

// How far a device's clock may be from the server's.
inline constexpr TimeSpan kClockTolerance = TimeSpan::FromMinutes(10);

// A record counts once, however often it is sent.
void CountWins(Realm& realm, const Player& player, std::span<const LevelMetaData> records);
// Enters the player if need be. Does nothing while an ended tournament of that kind is unsettled.
void AddStars(Realm& realm, const Player& player, ETournamentType type, int stars);
void LeaveTeam(Realm& realm, Id playerId);
void EndAll(Realm& realm);

TournamentStateItem StateOf(Realm& realm, const Player& player, TournamentVersion known);

// Both refuse with 204 a player who is not in the tournament.
StarTournamentData StarBoard(Realm& realm, const Player& player);
TeamTournamentData TeamBoard(Realm& realm, const Player& player);

// A packed reward for the star tournament, coins for the team tournament; 0 when nothing is due.
int Claim(Realm& realm, const Player& player, ETournamentType type);

}  // namespace yumbo::server::tournaments
