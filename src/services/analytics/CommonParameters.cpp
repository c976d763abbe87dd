/*
 * Copies a player's profile into a plain record at the moment of the call and writes that record
 * as JSON text.
 */
#include "services/analytics/CommonParameters.h"

#include "engine/core/Record.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

RECORD(CommonParameters, AccountID, MaximumUnlockedLevel, Score, CurrentHearts, CurrentCoin, HasTeam, TeamID,
       TeamMembersCount)

CommonParameters CommonParameters::Of(const IPlayerProfile& profile) {
    // Designated initializers must keep the struct's declaration order. Skipped fields stay 0, and
    // TeamID is filled even when HasTeam is false.
    return {.AccountID = std::to_string(profile.PlayerId()),
            .MaximumUnlockedLevel = profile.GetCurrentLevel(),
            .CurrentHearts = profile.HeartCount(),
            .CurrentCoin = profile.CoinCount(),
            .HasTeam = profile.IsTeamMember(),
            .TeamID = std::to_string(profile.TeamId())};
}

std::string CommonParameters::Serialize() const { return ToJsonText(*this); }

}  // namespace yumbo
