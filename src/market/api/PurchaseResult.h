// The outcome of a purchase, and the record that is kept of a granted one.
#pragma once

#include <map>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Record.h"

namespace yumbo {

// Couples a purchase's outcome with the fields that describe it, so one type serves both success
// and failure. A default result counts as failed with the code `Unknown`, so a success has to set
// `IsSuccess` explicitly.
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

    // `IsSuccess` keeps its default of false here. Designated initializers must follow the order
    // of declaration, so `Error` has to stay declared before `ErrorCode`.
    static PurchaseResult Failure(MarketErrorCode code, std::string error) {
        return {.Error = std::move(error), .ErrorCode = code};
    }
    static PurchaseResult MarketNotAvailable() { return Failure(MarketErrorCode::NoShop, "Market is not available"); }
    static PurchaseResult ProductNotAvailable() {
        return Failure(MarketErrorCode::NoProduct, "Product is not available");
    }

    // Uses the token alone, so two results with one token hash alike whatever else differs.
    size_t GetHashCode() const { return std::hash<std::string>{}(PurchaseToken); }
};
// A field added to the struct has to be listed here as well to become part of the record.
RECORD(PurchaseResult, PurchaseId, ProductId, PurchaseToken, Payload, PurchaseDate, Version, Authority,
       PlayerDataBefore, PlayerDataAfter, PurchaseState)

}  // namespace yumbo
