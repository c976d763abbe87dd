/*
 * Picks the template for a reward and builds its view under a given parent. Chests and combo
 * boosters are looked up by their own names, other kinds by kind. A failed lookup is logged and
 * ends as a null view, which callers must expect.
 */
#include "market/rewards/RewardCollection.h"

#include <algorithm>

#include "engine/scene/Assets.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {
namespace {

using Named = RewardCollectionAsset::SpeceficCollection;

const RewardViewTemplate* FindNamed(const std::vector<Named>& entries, const Reward& reward, const std::string& name) {
    if (name.empty()) {
        Log::Error("{0}Reward With Type {0} is null", reward.Name());
        return nullptr;
    }
    const auto found = std::ranges::find(entries, name, &Named::_name);
    // Points into the collection's own list, so it holds only while that list is unchanged. The
    // lists are filled once, in the constructor.
    if (found != entries.end()) return &found->_rewardView;
    Log::Error("There is no RewardView With Type : {} and Name : {}", reward.Name(), name);
    return nullptr;
}

}  // namespace

RewardCollection::RewardCollection() {
    CServiceLocator::Register<IRewardCollection>(this);
    // If the resource does not load, the lists stay empty and lookups log an error and return
    // null.
    if (const auto asset = Assets::Load<RewardCollectionAsset>(Assets::kResources, "RewardCollection")) _asset = *asset;
}

IRewardView* RewardCollection::GetRewardView(const Reward& reward, Node& parent) const {
    const RewardViewTemplate* style = TemplateFor(reward);
    return style ? &RewardView::Make(reward.RewardType, *style, parent) : nullptr;
}

const RewardViewTemplate* RewardCollection::TemplateFor(const Reward& reward) const {
    if (reward.RewardType == RewardType::Chest) return FindNamed(_asset._chestCollections, reward, reward.ChestType);
    if (reward.RewardType == RewardType::ComboBooster) {
        return FindNamed(_asset._comboBoosterCollections, reward, reward.ComboBoosterType);
    }
    // The first entry for a kind wins, so a later duplicate is never used.
    for (const auto& entry : _asset._collections) {
        if (entry._rewardType == reward.RewardType) return &entry._rewardView;
    }
    Log::Error("There is no RewardView With Type : {}", reward.Name());
    return nullptr;
}

}  // namespace yumbo
