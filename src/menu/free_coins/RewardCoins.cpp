/*
 * Pays coins into the profile, reports them, and then has the header count them up.
 */
#include "menu/free_coins/RewardCoins.h"

#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/ReportCurrency.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void RewardCoins(int amount, const std::string& reason) {
    // `amount` must not be negative: the cast would turn -1 into 4294967295.
    Service<IPlayerProfile>().AddCoin(static_cast<uint32_t>(amount));
    ReportCurrency("Coin", amount, "Reward", reason);
    Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
}

}  // namespace yumbo
