// The definition of a piggy-bank event, and the player's progress in one.
#pragma once

#include "events/api/GameEventData.h"
#include "market/api/Product.h"

namespace yumbo {

// As text: "1.02:03:04".
void ReadJson(const Json& in, TimeSpan& span);
void WriteJson(Json& out, TimeSpan span);

struct KittyBankData : GameEventData {
    int CoinPerWin = 0;
    int MaxStorage = 0;
    TimeSpan LimitedOfferTime;  // How long the full bank can be bought.
    yumbo::Product Product;     // What is paid out is the catalogue's product of this id.
};
DERIVED_RECORD(KittyBankData, GameEventData, CoinPerWin, MaxStorage, LimitedOfferTime, Product)

struct KittyBankProgressData : ProgressData {
    int CoinCollected = 0;
    DateTime LastTimeSotrageFull;
    bool IsPurchased = false;
};
DERIVED_RECORD(KittyBankProgressData, ProgressData, CoinCollected, LastTimeSotrageFull, IsPurchased)

}  // namespace yumbo
