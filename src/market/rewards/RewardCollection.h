// Knows which view shows which kind, chest or bundle, from the resource "RewardCollection". The application root owns
// the one instance.
#pragma once

#include "market/rewards/RewardView.h"

namespace yumbo {

struct RewardCollectionAsset {
    struct Collection {
        RewardType _rewardType = RewardType::None;
        RewardViewTemplate _rewardView;
    };
    struct SpeceficCollection {
        std::string _name;
        RewardViewTemplate _rewardView;
    };

    std::vector<Collection> _collections;
    std::vector<SpeceficCollection> _chestCollections;
    std::vector<SpeceficCollection> _comboBoosterCollections;
};
RECORD(RewardCollectionAsset::Collection, _rewardType, _rewardView)
RECORD(RewardCollectionAsset::SpeceficCollection, _name, _rewardView)
RECORD(RewardCollectionAsset, _collections, _chestCollections, _comboBoosterCollections)

class RewardCollection final : public Object, public IRewardCollection {
public:
    RewardCollection();

    IRewardView* GetRewardView(const Reward& reward, Node& parent) const override;

private:
    const RewardViewTemplate* TemplateFor(const Reward& reward) const;

    RewardCollectionAsset _asset;
};

}  // namespace yumbo
