// The reward controllers, and the factory that makes them by a kind's name. The application root owns the factory;
// whoever asks for a controller owns that.
#pragma once

#include <vector>

#include "framework/locator/Factory.h"
#include "market/api/IRewardController.h"

namespace yumbo {

// Plays the claim on its view and hands the reward to the profile.
class RewardController : public IRewardController {
public:
    explicit RewardController(Reward reward) : _data(std::move(reward)) {}

    const Reward& Data() const override { return _data; }
    void SetView(IRewardView& view) override { _view = view; }
    void Claim(const std::string& description, const std::string& source, Callback<> onCliamDone) override;

protected:
    virtual void Grant(const std::string& description, const std::string& source) const;

private:
    Reward _data;
    Ref<IRewardView> _view;
};

// Grants the contents of a chest or bundle. An entry of a kind that has no controller is left out.
class BundleRewardController : public RewardController {
protected:
    BundleRewardController(const Reward& reward, bool showCoin);

private:
    void Grant(const std::string& description, const std::string& source) const override;

    std::vector<std::unique_ptr<IRewardController>> _contents;
    bool _showCoin;
};

class RewardControllerFactory final : public Factory<IRewardController, const Reward&> {
public:
    RewardControllerFactory();
};

}  // namespace yumbo
