// Finds and pays the coins a player has earned by inviting friends.
#pragma once

namespace yumbo {

class IEventManager;
class IOnlineService;
class IPlayerProfile;

class IReferralManager {
public:
    virtual ~IReferralManager() = default;

    // Called once by the progress synchroniser.
    virtual void Initialization(IPlayerProfile& playerProfile, IOnlineService& onlineService,
                                IEventManager& eventManager) = 0;
    virtual void GetReferralReward() = 0;
};

}  // namespace yumbo
