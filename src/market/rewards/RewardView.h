// The widgets that show one reward and play its claim. The reward collection makes them.
#pragma once

#include "engine/scene/Component.h"
#include "look/Words.h"
#include "market/api/IRewardController.h"

namespace yumbo {

class Animator;
class ParticleSystem;
namespace look {
class Text;
}

// How the collection describes a view.
struct RewardViewTemplate {
    // Sprite names; two overlap, as for a bundle. Without any, the kind's usual picture is shown.
    std::vector<std::string> pictures;
    std::string chestColor;  // chests only
    std::string prefix;
    std::string suffix;
    bool showsAmount = true;
};
RECORD(RewardViewTemplate, pictures, chestColor, prefix, suffix, showsAmount)

class RewardView : public Component, public IRewardView {
public:
    // Builds the view of the right class for that kind.
    static RewardView& Make(RewardType kind, const RewardViewTemplate& style, Node& parent);

    Node& ViewNode() const override { return GetNode(); }
    void Setup(const Reward& reward) override;
    // Does not wait for the animation before it calls back.
    void ShowClaim(Callback<> onClaimDone) override;
    void MoveToObject(Node&) override {}

protected:
    void ShowAmount(const look::Words& amount);

    Reward _reward;
    RewardViewTemplate _style;

private:
    void LayOut(const std::vector<std::string>& pictures);

    Ref<Animator> _animator;
    Ref<ParticleSystem> _popupParticle;
    Ref<Node> _animationObject;
    std::vector<Ref<look::Text>> _amountTexts;  // the one at rest, and the one that floats up on a claim
};

// For amounts that are seconds.
class TimeRewardView final : public RewardView {
public:
    void Setup(const Reward& reward) override;

private:
    void Awake() override;
    void ShowDuration();
};

class ChestRewardView final : public RewardView {
public:
    // Opens the chest on a screen of its own, and calls back when that closes.
    void ShowClaim(Callback<> onClaimDone) override;
};

}  // namespace yumbo
