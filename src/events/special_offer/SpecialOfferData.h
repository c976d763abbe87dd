// The definition of a special offer, and the player's progress in one.
#pragma once

#include <vector>

#include "events/api/GameEventData.h"
#include "market/api/Product.h"

namespace yumbo {

// The offer's theme. All look alike.
enum class SpecialOfferTypes { Default = 1, Nowruz };
NAMED_ENUM(SpecialOfferTypes, Default, Nowruz)

struct SpecialOfferData : GameEventData {
    SpecialOfferTypes SpecialOfferType = SpecialOfferTypes::Default;
    std::vector<Product> Products;
    bool HasTwoPackage = false;  // Otherwise only the first product is shown.
};
DERIVED_RECORD(SpecialOfferData, GameEventData, SpecialOfferType, Products, HasTwoPackage)

struct SpecialOfferProgressData : ProgressData {
    bool IsPurchased = false;
};
DERIVED_RECORD(SpecialOfferProgressData, ProgressData, IsPurchased)

}  // namespace yumbo
