// The server's verdict on a player. It travels inside the server's copy of the player and is kept in the saved game.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Record.h"

namespace yumbo {

// The ban screen uses a member's name as a text key.
enum class PlayerBanType { Unknwon = -1, None, AbusingChat, Scamming, Cheating };
NAMED_ENUM(PlayerBanType, Unknwon, None, AbusingChat, Scamming, Cheating)

struct PlayerBan {
    bool ban = false;
    std::string banReason;
    int banType = 0;
    std::string banDate;
    std::string unBanDate;  // Empty for a ban without end.

    PlayerBanType BanType() const { return static_cast<PlayerBanType>(banType); }
    bool PermanentBan() const { return unBanDate.empty(); }

    // A date that is missing or unreadable reads as the first instant of year 1.
    DateTime BanDate() const;
    DateTime UnBanDate() const;

    // The whole length of the ban, not what is left of it; the largest span for a permanent one.
    TimeSpan BanDuration() const;

    bool operator==(const PlayerBan&) const = default;
};
RECORD(PlayerBan, ban, banReason, banType, banDate, unBanDate)

}  // namespace yumbo
