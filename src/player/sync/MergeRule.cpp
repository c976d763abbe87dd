/*
 * Compares the device's copy with the server's, field by field, until one decides. A changed ban
 * settles it for the server at once; otherwise level comes first, then league, then what was spent
 * or earned. The functions keep no state, but the comparison first corrects negative values in the
 * device's copy.
 */
#include "player/sync/MergeRule.h"

#include <algorithm>

#include "online/api/PlayerServerData.h"
#include "player/api/PlayerGameDataV2.h"

namespace yumbo {
namespace {

bool IsServerAhead(const PlayerGameDataV2& local, const PlayerServerData& remote) {
    const int remoteLevel = std::max(remote.levelIndex, 0);
    if (remoteLevel != local.LevelIndex) return remoteLevel > local.LevelIndex;
    // Only a higher league on the server decides; a lower one falls through to the checks below.
    if (remote.leagueLevel >= 1 && local.LeagueLevel < remote.leagueLevel) return true;

    // At the same level, what was spent or earned on the device is the more recent.
    if (std::max(remote.coinCount, 0) != local.CoinCount) return false;
    if (std::max(remote.earnStarts, 0) != local.EarnedStars) return false;
    // The side with boosts unlocked is further on.
    if (remote.isBoostLock != local.BoostLockState) return !remote.isBoostLock;
    // Only positions that both lists have are compared; any difference there favours the device.
    const auto [remoteBoost, localBoost] = std::ranges::mismatch(remote.boostCounts, local.BoostCounts);
    if (remoteBoost != remote.boostCounts.end() && localBoost != local.BoostCounts.end()) return false;

    // All else equal, the server needs strictly more unlocked entries: 3 against 2 wins, 2 against
    // 2 leaves the device's copy.
    return std::ranges::count(remote.isPowerUpLock, false) > std::ranges::count(local.IsPowerUpLock, false);
}

bool HasBanChanged(const PlayerGameDataV2& local, const PlayerServerData& remote) {
    // An answer without a ban record changes nothing.
    return remote.playerBan && remote.playerBan->ban != local.IsBanned();
}

}  // namespace

NewerCopy FindoutWhichGameDataIsNewer(PlayerGameDataV2& local, const PlayerServerData& remote) {
    // The remote values are clamped in the same way, so a local level of -1 and a remote 0 count
    // as equal instead of putting the server ahead.
    for (int32_t* value : {&local.LevelIndex, &local.CoinCount, &local.EarnedStars}) *value = std::max(*value, 0);
    return HasBanChanged(local, remote) || IsServerAhead(local, remote) ? NewerCopy::Server : NewerCopy::Device;
}

bool IsNewlyBanned(const PlayerGameDataV2& local, const PlayerServerData& remote) {
    return HasBanChanged(local, remote) && !local.IsBanned();
}

}  // namespace yumbo
