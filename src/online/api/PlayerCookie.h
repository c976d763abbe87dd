// Who the player is to the server. The server sends it with every authentication; the profile keeps it in its
// protected cookie file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Record.h"

namespace yumbo {

struct PlayerCookie {
    std::int64_t playerId = 0;
    std::string avatarName;
    std::string playerUserName;  // The account's e-mail address.
    std::string playerPassword;
    std::string sessionToken;

    bool IsValid() const { return playerId > 0; }
    void SetUser(std::string email, std::string password) {
        playerUserName = std::move(email);
        playerPassword = std::move(password);
    }
    void Clear() { *this = {}; }

    bool operator==(const PlayerCookie&) const = default;
};
RECORD(PlayerCookie, playerId, avatarName, playerUserName, playerPassword, sessionToken)

}  // namespace yumbo
