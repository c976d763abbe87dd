// The facts about the player that go with every live-event and shop-package report.
#pragma once

#include <cstdint>
#include <string>

namespace yumbo {

class IPlayerProfile;

struct CommonParameters {
    std::string AccountID;
    int MaximumUnlockedLevel = 0;
    int Score = 0;  // part of the format, never filled
    std::uint32_t CurrentHearts = 0;
    std::uint32_t CurrentCoin = 0;
    bool HasTeam = false;
    std::string TeamID;
    int TeamMembersCount = 0;  // part of the format, never filled

    static CommonParameters Of(const IPlayerProfile& profile);
    // One compact JSON object.
    std::string Serialize() const;
};

}  // namespace yumbo
