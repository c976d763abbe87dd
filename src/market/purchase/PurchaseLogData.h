// One order as a store controller may note it down for itself. The market's own records are PurchaseResults.
#pragma once

#include "market/api/MarketType.h"
#include "market/api/PurchaseResult.h"

namespace yumbo {

struct PurchaseLogData {
    std::string ProductId;
    std::string OrderId;  // the record's identity
    std::string PurchaseToken;
    std::string Payload;
    std::string Error;
    PurchaseResult::State PurchaseState = PurchaseResult::State::None;
    MarketType Market = MarketType::None;

    size_t GetHashCode() const { return std::hash<std::string>{}(OrderId); }
};
RECORD(PurchaseLogData, ProductId, OrderId, PurchaseToken, Payload, Error, PurchaseState, Market)

}  // namespace yumbo
