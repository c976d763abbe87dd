/*
 * Turns a stage's optional rewards into controllers from the reward factory. A missing reward or
 * one of type None becomes null, and claiming it then does nothing.
 */
#include "events/season_pass/StageController.h"

#include "framework/locator/CServiceLocator.h"

namespace yumbo {

std::unique_ptr<IRewardController> StageController::ControllerOf(const std::optional<Reward>& reward) {
    if (!reward || reward->RewardType == RewardType::None) return nullptr;
    return Service<IRewardControllerFactory>().CreateInstance(reward->Name(), *reward);
}

bool StageController::ClaimFreeReward(const std::string& description, const std::string& source) const {
    // True means that the reward exists and Claim was called; it does not report how the claim
    // went.
    if (_free) _free->Claim(description, source, {});
    return _free != nullptr;
}

bool StageController::ClaimSeasonPassReward(const std::string& description, const std::string& source) const {
    if (_seasonPass) _seasonPass->Claim(description, source, {});
    return _seasonPass != nullptr;
}

}  // namespace yumbo
