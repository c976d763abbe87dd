/*
 * Applies for a name, runs the game for up to 10 seconds until the profile shows it, then puts the
 * player in a team through the server's controls and restarts the game.
 */
#include "drive/Competitor.h"

#include "framework/locator/CServiceLocator.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void BecomeCompetitor(Driver& driver) {
    constexpr int64_t kOpenSampleTeam = 1;
    const auto& profile = Service<IPlayerProfile>();
    Service<IOnlineService>().ApplyNikeName("Robin", profile.FlagId(), {}, {});
    driver.WaitUntil([&] { return !profile.PlayerNikeName().empty(); }, "the new name", 10);
    ServerChoice::Controls().JoinTeam(profile.PlayerId(), kOpenSampleTeam);
    ServerChoice::Controls().ChooseEvents({});
    driver.Restart();
}

}  // namespace yumbo
