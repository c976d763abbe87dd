// Claiming a reward: a controller grants it while a view shows it, and the collection knows which view that is.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "framework/locator/IFactory.h"
#include "market/api/Reward.h"

namespace yumbo {

class Node;

class IRewardView {
public:
    virtual ~IRewardView() = default;

    // A square widget of `kSize`; scale the node for another size.
    static constexpr float kSize = 160;
    virtual Node& ViewNode() const = 0;

    virtual void Setup(const Reward& reward) = 0;
    virtual void ShowClaim(Callback<> onClaimDone) = 0;
    virtual void MoveToObject(Node& target) = 0;
};

class IRewardController {
public:
    virtual ~IRewardController() = default;

    virtual const Reward& Data() const = 0;
    // Comes before `Claim`.
    virtual void SetView(IRewardView& view) = 0;
    // Claiming twice grants twice. `description` and `source` go to analytics.
    virtual void Claim(const std::string& description, const std::string& source, Callback<> onCliamDone) = 0;
};

// A service. `CreateInstance(reward.Name(), reward)` gives the controller for a reward.
using IRewardControllerFactory = IFactory<IRewardController, const Reward&>;

class IRewardCollection {
public:
    virtual ~IRewardCollection() = default;

    // Makes the view for that kind, chest or bundle under `parent`; the caller sets it up.
    // Logs an error and gives null when there is none.
    virtual IRewardView* GetRewardView(const Reward& reward, Node& parent) const = 0;
};

}  // namespace yumbo
