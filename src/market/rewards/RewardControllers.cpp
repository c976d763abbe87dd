/*
 * Pays out rewards through a controller made for each kind. Claim starts the view's show and then
 * calls the virtual Grant, which hands the profile either the reward itself or, for a bundle, each
 * of its contents. The factory makes controllers by the kind's name, and bundles use that same
 * factory for their entries, so it must be registered before a bundle is created.
 */
#include "market/rewards/RewardControllers.h"

#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

// The factory files each class under the first part of its name.
// clang-format off
struct CoinRewardController final : RewardController { using RewardController::RewardController; };
// Only the name matters here, as behaviour and constructor are inherited: this class is filed
// under "Hammer". Renaming it would change the name it is made by.
struct HammerRewardController final : RewardController { using RewardController::RewardController; };
struct OvenRewardController final : RewardController { using RewardController::RewardController; };
struct PizzaCutterRewardController final : RewardController { using RewardController::RewardController; };
struct RocketRewardController final : RewardController { using RewardController::RewardController; };
struct BombRewardController final : RewardController { using RewardController::RewardController; };
struct CubeRewardController final : RewardController { using RewardController::RewardController; };
struct MixerRewardController final : RewardController { using RewardController::RewardController; };
struct LifeRewardController final : RewardController { using RewardController::RewardController; };
struct SauceRewardController final : RewardController { using RewardController::RewardController; };
struct ExteraMoveRewardController final : RewardController { using RewardController::RewardController; };
struct DoubleScoreStarRewardController final : RewardController { using RewardController::RewardController; };
struct FreeHammerRewardController final : RewardController { using RewardController::RewardController; };
// clang-format on

// The header's coins wait for the chest screen, which reveals them.
struct ChestRewardController final : BundleRewardController {
    explicit ChestRewardController(const Reward& reward) : BundleRewardController(reward, false) {}
};

struct ComboBoosterRewardController final : BundleRewardController {
    // Passes true, unlike the chest, so coins in the bundle show in the header as they are
    // granted.
    explicit ComboBoosterRewardController(const Reward& reward) : BundleRewardController(reward, true) {}
};

// The pass's benefits come with buying it.
struct SeasonPassRewardController final : RewardController {
    using RewardController::RewardController;
    // Overrides the base so that neither the view nor the profile is reached.
    void Claim(const std::string&, const std::string&, Callback<>) override {}
};

RewardControllerFactory::RewardControllerFactory() : Factory("RewardController") {
    // A new controller class has to be added to this list before the factory can make it.
    Add<CoinRewardController, HammerRewardController, OvenRewardController, PizzaCutterRewardController,
        RocketRewardController, BombRewardController, CubeRewardController, MixerRewardController, LifeRewardController,
        SauceRewardController, ExteraMoveRewardController, DoubleScoreStarRewardController, FreeHammerRewardController,
        ChestRewardController, ComboBoosterRewardController, SeasonPassRewardController>();
    // Registered after the list is filled, so nobody can look up the factory while it is still
    // empty.
    CServiceLocator::Register<IRewardControllerFactory>(this);
}

void RewardController::Claim(const std::string& description, const std::string& source, Callback<> onCliamDone) {
    // A reward that has no view is still paid.
    _view ? _view->ShowClaim(std::move(onCliamDone)) : onCliamDone();
    // Runs after the show has started, not after it has ended. A plain view calls back before
    // ShowClaim returns, so onCliamDone may run before the profile has the reward and must not
    // count on the new balance.
    Grant(description, source);
}

void RewardController::Grant(const std::string& description, const std::string& source) const {
    Service<IPlayerProfile>().ClaimReward(_data, description, source, true);
}

BundleRewardController::BundleRewardController(const Reward& reward, bool showCoin)
    : RewardController(reward), _showCoin(showCoin) {
    for (const Reward& entry : reward.Rewards) {
        // The entry's name selects the class, so an entry that is itself a chest gets a bundle
        // controller of its own.
        auto controller = Service<IRewardControllerFactory>().CreateInstance(entry.Name(), entry);
        if (controller) _contents.push_back(std::move(controller));
    }
}

void BundleRewardController::Grant(const std::string& description, const std::string& source) const {
    for (const auto& entry : _contents) {
        // Only the entry's data is used. Its own Claim is not called, so the contents play no
        // views of their own, and one _showCoin applies to them all.
        Service<IPlayerProfile>().ClaimReward(entry->Data(), description, source, _showCoin);
    }
}

}  // namespace yumbo
