// Something that can be bought: an entry of the catalogue, or a live event's offer.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "market/api/Reward.h"

namespace yumbo {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct Product {
    std::string Id;
    std::string Name;  // a text key
    double Price = 0;
    std::vector<Reward> Rewards{};
    yumbo::ProductType ProductType = yumbo::ProductType::Consumable;
    std::string Description{};
    bool IsActive = true;
    // Sprite names.
    std::string ProductSprite{};
    std::string Background{};
    std::string ForeGround{};

    // The count of the first reward of that kind, or -1.
    int GetRewardAmount(RewardType kind) const;
    std::map<std::string, int> ConvertRewardsToDictionary() const;
};
// The form in which live events carry their offers: without the pictures.
RECORD(Product, Id, Name, Price, Rewards, ProductType, Description, IsActive)

}  // namespace yumbo
