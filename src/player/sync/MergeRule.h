// Decides whose copy of the player counts when the device and the server disagree.
#pragma once

namespace yumbo {

struct PlayerGameDataV2;
struct PlayerServerData;

enum class NewerCopy { Device = -1, Server = 1 };

// Progress decides, and a tie goes to the device; but a ban imposed or lifted on the server always gets through.
// Negative levels, coins and stars in `local` become 0.
NewerCopy FindoutWhichGameDataIsNewer(PlayerGameDataV2& local, const PlayerServerData& remote);

// Whether the server has a ban that the device has not heard of.
bool IsNewlyBanned(const PlayerGameDataV2& local, const PlayerServerData& remote);

}  // namespace yumbo
