#include "market/shop/Badges.h"

#include "look/Kit.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"

namespace yumbo {

using namespace look;

// A count sits at the picture's corner. Hours of endless lives are words in some languages ("۲ ساعت"), so they stand
// under the middle of the heart and shrink to its width rather than run into the next picture's count.
Element BoosterSection::MakeElement(float size) {
    const Element text = Outlined().FontSize(46);
    const Element amount = (_rewardType == RewardType::Life ? text.MaxWidth(size + kSmallGap).At(Bottom, {0, -14})
                                                            : text.At(BottomRight, {4, -14}))
                               .Into(_boosterText);
    return Picture(RewardSprite(_rewardType)).Size(size).Add(amount).Into(_boosterGO);
}

void BoosterSection::SetBooster(int amount) {
    _boosterGO->SetActive(true);
    _boosterText->Set(_rewardType == RewardType::Life ? Format("ShopHours", amount) : Digits(amount));
}

void BoosterSection::DeActive() { _boosterGO->SetActive(false); }

Element DiscountSection::MakeElement() {
    return Row(Outlined().Into(_percent), Outlined().Into(_price))
        .Background("ui/badge")
        .Pad(kGap, kSmallGap)
        .FontSize(kCaptionSize)
        .At(TopRight)
        .Into(_baseObj);
}

void DiscountSection::SetOffer(int offPrice, int discount, const std::string& priceUnit, bool havePrice) {
    _baseObj->SetActive(true);
    _percent->Set(Digits(fmt::format("%{}", discount)));
    if (havePrice) _price->Set(Digits(fmt::format("{} {}", priceUnit, offPrice)));
}

void DiscountSection::Deactive() { _baseObj->SetActive(false); }

}  // namespace yumbo
