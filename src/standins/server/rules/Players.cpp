/*
 * Reads and writes the rows of players and of the secrets that lead to them. A Player passed in is
 * a snapshot: changes go to the database and leave that copy as it was, so a caller must read the
 * row again to see them. A secret enters through Remember, is looked up by its digest in OwnerOf
 * or InUse, and leaves through Revoke, Forget or the trim in Remember. Messages and closings are
 * queued in realm.presence and go out with its Deliver.
 */
#include "standins/server/rules/Players.h"

#include "online/api/ChatRecords.h"
#include "online/api/RealTimeMessage.h"
#include "player/api/Unlocks.h"
#include "presentation/api/PowerUpKind.h"
#include "standins/server/store/Secrets.h"

namespace yumbo::server::players {
namespace {

constexpr std::size_t kSecretLength = 32;
constexpr std::size_t kReferralCodeLength = 8;
constexpr int kSecretsKept = 16;
constexpr std::size_t kBoostKinds = 3;
// A session or a credential that has gone unused for this long ends: the game then authenticates again, by device or
// by password.
constexpr TimeSpan kIdleLimit = TimeSpan::FromDays(30);
// How far behind the last use of a secret may be recorded, to spare a write for most requests.
constexpr TimeSpan kUseRecordingStep = TimeSpan::FromMinutes(1);

// The code is matched in any letter case, as long as the stored codes are in upper case.
std::optional<Player> ByReferralCode(Realm& realm, const std::string& code) {
    return realm.db.First<Player>("SELECT * FROM players WHERE referralCode = upper(?)", code);
}

// Cuts a list that is too long and pads a short one with zeros: {5, 2} fitted to 3 becomes {5, 2,
// 0}. It is applied both when reading and when storing, so a device cannot change a list's length.
std::vector<int> Fitted(std::vector<int> counts, std::size_t size) {
    counts.resize(size);
    return counts;
}

// A ban that has run out gives the same empty record as no ban. A permanent one has an empty
// unBanDate.
PlayerBan BanOf(const Player& player, DateTime now) {
    if (!player.IsBanned(now)) return {};
    return {.ban = true,
            .banReason = std::string(EnumName(static_cast<PlayerBanType>(player.banType))),
            .banType = player.banType,
            .banDate = player.bannedAt.ToIso(),
            .unBanDate = player.bannedUntil.ticks == DateTime::kMaxTicks ? "" : player.bannedUntil.ToIso()};
}

}  // namespace

Player Create(Realm& realm, int testGroup) {
    std::string code;
    // Draws again while the code is taken, so that a code leads to one owner.
    do {
        code = secrets::RandomText(kReferralCodeLength);
    } while (ByReferralCode(realm, code));
    return *realm.db.First<Player>("INSERT INTO players (zone, testGroup, referralCode) VALUES (?, ?, ?) RETURNING *",
                                   realm.settings.zone, testGroup, code);
}

std::optional<Player> Find(Realm& realm, Id id) {
    return realm.db.First<Player>("SELECT * FROM players WHERE id = ?", id);
}

Player Get(Realm& realm, Id id) {
    const std::optional<Player> player = Find(realm, id);
    Require(player.has_value(), Status::NoContent);
    return *player;
}

void Remember(Realm& realm, SecretKind kind, const std::string& secret, Id playerId) {
    realm.db.Run("INSERT INTO secrets (kind, digest, playerId, lastUsed) VALUES (?, ?, ?, ?)", kind,
                 secrets::Digest(secret), playerId, realm.now);
    // LIMIT -1 means no limit in SQLite, so every row after the newest 16 goes. This runs after
    // the insert: a 17th secret pushes out the player's oldest of that kind.
    realm.db.Run(
        "DELETE FROM secrets WHERE id IN "
        "(SELECT id FROM secrets WHERE kind = ? AND playerId = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        kind, playerId, kSecretsKept);
}

std::string Issue(Realm& realm, SecretKind kind, Id playerId) {
    std::string secret = secrets::RandomText(kSecretLength);
    Remember(realm, kind, secret, playerId);
    return secret;
}

// Ignores lastUsed, so an idle or ended secret still finds its owner here, while InUse gives 0 for
// it.
Id OwnerOf(Realm& realm, SecretKind kind, const std::string& secret) {
    return realm.db.Number("SELECT playerId FROM secrets WHERE kind = ? AND digest = ?", kind, secrets::Digest(secret));
}

void Revoke(Realm& realm, SecretKind kind, const std::string& secret) {
    realm.db.Run("DELETE FROM secrets WHERE kind = ? AND digest = ?", kind, secrets::Digest(secret));
}

Id InUse(Realm& realm, SecretKind kind, const std::string& secret) {
    const std::string digest = secrets::Digest(secret);
    const Id owner = realm.db.Number("SELECT playerId FROM secrets WHERE kind = ? AND digest = ? AND lastUsed > ?",
                                     kind, digest, realm.now - kIdleLimit);
    if (owner != 0) {
        // A secret recorded as used at 12:00:00 causes no write at 12:00:40, but one at 12:01:30.
        // The recorded time may thus lag by up to a minute, which is little beside the 30 days of
        // kIdleLimit.
        realm.db.Run("UPDATE secrets SET lastUsed = ? WHERE kind = ? AND digest = ? AND lastUsed < ?", realm.now, kind,
                     digest, realm.now - kUseRecordingStep);
    }
    return owner;
}

void Forget(Realm& realm, SecretKind kind, Id playerId) {
    realm.db.Run("DELETE FROM secrets WHERE kind = ? AND playerId = ?", kind, playerId);
}

Player BySession(Realm& realm, const std::string& token) {
    // InUse gives 0 for an unknown or idle token, and no player has that id, so these cases and
    // that of a missing player all end in the same 401.
    const std::optional<Player> player = Find(realm, InUse(realm, SecretKind::Session, token));
    Require(player.has_value(), Status::Unauthorized);
    return *player;
}

void EndSessions(Realm& realm, Id playerId) {
    Forget(realm, SecretKind::Session, playerId);
    realm.presence.Dismiss(playerId, Status::Unauthorized);
}

// A lastUsed of 0 is older than any idle limit, so InUse refuses the row while OwnerOf still finds
// it. Deleting the row would lose that difference.
void EndCredentials(Realm& realm, Id playerId) {
    realm.db.Run("UPDATE secrets SET lastUsed = 0 WHERE kind = ? AND playerId = ?", SecretKind::Credential, playerId);
}

// Having no team is 0 in the row but -1 in the copy.
PlayerServerData CopyOf(const Realm& realm, const Player& player) {
    PlayerServerData copy{.playerId = player.id,
                          .coinCount = player.coins,
                          .powerUpCounts = Fitted(FromJsonText<std::vector<int>>(player.powerUps), kPowerUpCount),
                          .boostCounts = Fitted(FromJsonText<std::vector<int>>(player.boosts), kBoostKinds),
                          .levelIndex = player.level,
                          .leagueLevel = player.league,
                          .earnStarts = player.stars,
                          .isBoostLock = player.level < BOOST_UNLOCK_LEVEL,
                          .teamId = player.teamId > 0 ? player.teamId : -1,
                          .flagId = player.flag,
                          .playerBan = BanOf(player, realm.now),
                          .isSeasonPassActive = player.hasSeasonPass};
    // One entry for each kind, in the order of PowerUpKinds(). With an unlockLevel of 10, level 9
    // gives true and level 10 gives false.
    for (const PowerUpKind& kind : PowerUpKinds()) copy.isPowerUpLock.push_back(player.level < kind.unlockLevel);
    return copy;
}

void StoreProgress(Realm& realm, const Player& player, const PlayerServerData& progress) {
    // Goes first because it may refuse: coins and stock are then left untouched. A negative league
    // is stored as 0.
    SetLevels(realm, player, progress.levelIndex, std::max(progress.leagueLevel, 0));
    realm.db.Run("UPDATE players SET coins = ?, stars = ?, powerUps = ?, boosts = ? WHERE id = ?", progress.coinCount,
                 progress.earnStarts, ToJsonText(Fitted(progress.powerUpCounts, kPowerUpCount)),
                 ToJsonText(Fitted(progress.boostCounts, kBoostKinds)), player.id);
}

void SetLevels(Realm& realm, const Player& player, int level, int league) {
    Require(level >= 0 && level <= kMaxLevel && league <= kMaxLevel, Status::BadRequest);
    // Without a change there is neither a write nor a message to the team.
    if (level == player.level && league == player.league) return;
    realm.db.Run("UPDATE players SET level = ?, league = ? WHERE id = ?", level, league, player.id);
    realm.presence.TellTeam(player.teamId, UPDATE_TEAM_SCORE_METHOD,
                            ToJsonText(MemberScoreData{player.id, level, league}));
}

Player RedeemReferral(Realm& realm, const Player& player, const std::string& code) {
    const std::optional<Player> owner = ByReferralCode(realm, code);
    Require(owner.has_value(), Status::NoContent);
    // The order of the checks decides the answer: a player who has redeemed before and enters
    // their own code gets 406, not 208.
    Require(owner->id != player.id, Status::NotAcceptable);
    Require(!player.hasRedeemed, Status::AlreadyReported);
    // Stays false for a sample, which can therefore redeem the codes of any number of friends.
    realm.db.Run("UPDATE players SET hasRedeemed = NOT isSample WHERE id = ?", player.id);
    // Added within the statement, not to the value in `owner`, which is returned as it was before
    // the credit.
    realm.db.Run("UPDATE players SET referralCoins = referralCoins + ? WHERE id = ?", realm.settings.referralCoins,
                 owner->id);
    return *owner;
}

}  // namespace yumbo::server::players
