// Asks the server whether invited friends have earned the player a reward, whenever the main menu comes up, and pays it
// through a dialog.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "services/api/IReferralManager.h"

namespace yumbo {

enum class HttpStatusCode;
struct ReferralResult;

class FReferralManager final : public Object, public IReferralManager {
public:
    FReferralManager();

    void Initialization(IPlayerProfile& playerProfile, IOnlineService& onlineService,
                        IEventManager& eventManager) override;
    void GetReferralReward() override;

private:
    void OnSuccess(const ReferralResult& result);
    void OnFialed(HttpStatusCode stateCode);
    Task<> ShowAward(int coins);
    void Pay(int coins);

    Ref<IPlayerProfile> _playerProfile;
    Ref<IOnlineService> _onlineService;
    bool _isWaitingToGetReward = false;
    bool _isWinGameplay = false;  // the menu has its own things to show after a win, so the next check is skipped
};

}  // namespace yumbo
