/*
 * Answers store calls with failed or empty results, so that a purchase ends as an ordinary
 * failure, while GetPurchases and Disconnect throw.
 */
#include "market/purchase/EmptyController.h"

#include <stdexcept>

#include "market/purchase/Logger.h"

namespace yumbo {

Task<bool> EmptyController::Initialize() {
    market::Logger::LogError("EmptyController:Initialize");
    co_return false;
}

Task<std::string> EmptyController::AddProducts(std::vector<Product>) {
    market::Logger::LogError("EmptyController:AddProducts");
    co_return {};
}

Task<PurchaseResult> EmptyController::Purchase(std::string, std::string) {
    market::Logger::LogError("EmptyController:Purchase");
    co_return PurchaseResult::Failure(MarketErrorCode::Unknown, "EmptyController.Error");
}

// Offers nothing, which leaves MarketManager's check with no payment to grant.
Task<std::vector<PurchaseResult>> EmptyController::ConsumeRemainingProducts(std::vector<PurchaseResult>) {
    co_return {};
}

// Not a coroutine, as its body has no co_return or co_await, so it throws at the call itself and
// not when awaited.
Task<std::vector<PurchaseResult>> EmptyController::GetPurchases() {
    throw std::logic_error("EmptyController::GetPurchases is not implemented");
}

void EmptyController::Disconnect() { throw std::logic_error("EmptyController::Disconnect is not implemented"); }

}  // namespace yumbo
