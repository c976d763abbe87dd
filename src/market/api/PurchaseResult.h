// The outcome of a purchase, and the record that is kept of a granted one.
#pragma once

#include <map>
#include <string>

#include "engine/core/DateTime.h"

namespace yumbo {

enum class MarketErrorCode { Unknown = 0, NoShop = -20, NoProduct = -30, NoInternet = -40, NoConsume = -60 };

struct PurchaseResult {
    enum class State { None, RewardReceived, Consumed };

    // Not stored.
    bool IsSuccess = false;
    std::string Error{};
    MarketErrorCode ErrorCode = MarketErrorCode::Unknown;

    std::string PurchaseId{};
    std::string ProductId{};
    std::string PurchaseToken{};  // the record's identity
    std::string Payload{};
    DateTime PurchaseDate{};
    std::string Version{};
    std::string Authority{};
    std::map<std::string, int> PlayerDataBefore{};
    std::map<std::string, int> PlayerDataAfter{};
    State PurchaseState = State::None;
};

}  // namespace yumbo
