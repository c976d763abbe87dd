// Bodies and answers of the account and player-service requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/HttpStatusCode.h"
#include "player/api/LevelMetaData.h"

namespace yumbo {

struct PlayerSigninData {
    std::int64_t playerId = 0;
    std::string password;
    std::string phoneNumber;
    std::string email;
    std::string deviceName;
    std::string marketId;
    std::vector<std::string> constacts;
};
RECORD(PlayerSigninData, playerId, password, phoneNumber, email, deviceName, marketId, constacts)

// The password travels beside it, in the "Pass" header.
struct PlayerLoginData {
    std::int64_t playerId = 0;
    std::string email;
    std::string deviceId;
    std::string deviceName;
    std::string zoneId;
    std::string marketId;
};
RECORD(PlayerLoginData, playerId, email, deviceId, deviceName, zoneId, marketId)

struct PlayerFeedback {
    std::string email;
    std::string content;
    std::string marketId;
};
RECORD(PlayerFeedback, email, content, marketId)

struct PlayerLeagueData {
    std::int64_t playerId = 0;
    int leagueLevel = 0;
    int levelIndex = 0;
    LevelMetaData levelMeta;  // The league level just played.
};
RECORD(PlayerLeagueData, playerId, leagueLevel, levelIndex, levelMeta)

struct ReferralResult {
    int reward = 0;  // Coins earned through the player's code.
    std::string referralCode;
    HttpStatusCode errorCode = HttpStatusCode::OK;  // Set by the client; never on the wire.
};
RECORD(ReferralResult, reward, referralCode)

struct ZoneResult {
    std::string country;
};
RECORD(ZoneResult, country)

struct PhoneNumber {
    std::string countryCode;
    std::string phoneCode;

    // Both are whole numbers.
    bool IsValid() const;
    std::string ToString() const;
};

}  // namespace yumbo
