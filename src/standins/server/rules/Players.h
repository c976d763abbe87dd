// The players: their progress, the secrets by which they are known, and their invitations.
#pragma once

#include <optional>
#include <string>

#include "online/api/PlayerServerData.h"
#include "standins/server/rules/Realm.h"

namespace yumbo::server {

// The fields are grouped by meaning; the few bytes that another order would save do not matter for a row.
struct Player {  // NOLINT(clang-analyzer-optin.performance.Padding)
    Id id = 0;
    bool isSample = false;
    std::string name;
    int flag = -1;
    std::string zone;
    int testGroup = 0;

    int level = 1;
    int league = 0;
    int coins = 0;
    int stars = 0;
    std::string powerUps;  // Counts, as a JSON array.
    std::string boosts;
    bool hasSeasonPass = false;
    DateTime lastWin;        // The newest that the tournaments have counted.
    bool isCopyDue = false;  // The next sync is answered with the server's copy.

    int banType = 0;
    DateTime bannedAt;
    DateTime bannedUntil;  // The last instant of time for a permanent ban.

    Id teamId = 0;
    DateTime askedForLives;
    bool isWelcomed = false;  // Has had the reward for a first team.

    std::string referralCode;
    bool hasRedeemed = false;
    int referralCoins = 0;  // Earned and not fetched yet.

    std::string email;
    std::string passwordHash;

    bool IsBanned(DateTime now) const { return now < bannedUntil; }
};
RECORD(Player, id, isSample, name, flag, zone, testGroup, level, league, coins, stars, powerUps, boosts, hasSeasonPass,
       lastWin, isCopyDue, banType, bannedAt, bannedUntil, teamId, askedForLives, isWelcomed, referralCode, hasRedeemed,
       referralCoins, email, passwordHash)

// The numbers are stored.
enum class SecretKind { Device, Session, Credential };

namespace players {

inline constexpr int kMaxLevel = 32767;  // What a saved game can hold.

Player Create(Realm& realm, int testGroup);
std::optional<Player> Find(Realm& realm, Id id);
// Refuses with 204 if there is none.
Player Get(Realm& realm, Id id);

// Only a digest is kept, and of each kind only a player's newest few.
void Remember(Realm& realm, SecretKind kind, const std::string& secret, Id playerId);
// Makes and remembers one.
std::string Issue(Realm& realm, SecretKind kind, Id playerId);
// 0 for a secret that is not known.
Id OwnerOf(Realm& realm, SecretKind kind, const std::string& secret);
// For a session or a credential: its owner if it has been used lately, and the use is recorded; else 0.
Id InUse(Realm& realm, SecretKind kind, const std::string& secret);
void Revoke(Realm& realm, SecretKind kind, const std::string& secret);
// All of the player's secrets of that kind.
void Forget(Realm& realm, SecretKind kind, Id playerId);
// Refuses with 401 unless the token is that of a session, and one in use lately.
Player BySession(Realm& realm, const std::string& token);
// Everywhere: the player's team channels are closed too, with 401.
void EndSessions(Realm& realm, Id playerId);
// On every device. Each is still known as one that has ended, until newer ones take its place.
void EndCredentials(Realm& realm, Id playerId);

PlayerServerData CopyOf(const Realm& realm, const Player& player);
// Takes only what the device knows best: levels, coins, stars and stock. Refuses nonsense with 400.
void StoreProgress(Realm& realm, const Player& player, const PlayerServerData& progress);
void SetLevels(Realm& realm, const Player& player, int level, int league);

// Credits the code's owner, whom it returns. Refuses with 204 unknown code, 406 own code, 208 redeemed one before.
Player RedeemReferral(Realm& realm, const Player& player, const std::string& code);

}  // namespace players
}  // namespace yumbo::server
