// The small parts that product views are trimmed with.
#pragma once

#include "look/Element.h"
#include "market/api/RewardType.h"

namespace yumbo {

namespace look {
class Text;
}

// The picture and amount of one kind of reward. It must stay where it is once its element has been made.
class BoosterSection {
public:
    explicit BoosterSection(RewardType kind) : _rewardType(kind) {}
    look::Element MakeElement(float size);

    RewardType GetRewardType() const { return _rewardType; }
    // `Life` is in hours, as in every product.
    void SetBooster(int amount);
    void DeActive();

private:
    RewardType _rewardType;
    Ref<Node> _boosterGO;
    Ref<look::Text> _boosterText;
};

class DiscountSection {
public:
    look::Element MakeElement();

    void SetOffer(int offPrice, int discount, const std::string& priceUnit, bool havePrice = true);
    void Deactive();

private:
    Ref<Node> _baseObj;
    Ref<look::Text> _percent;
    Ref<look::Text> _price;
};

}  // namespace yumbo
