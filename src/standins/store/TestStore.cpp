/*
 * Sells products without a payment service. A purchase looks up the product, asks the player,
 * waits, and then writes a receipt to a saved ledger before it reports success. Receipts stay in
 * the ledger until ConsumeRemainingProducts is given their tokens, and GetPurchases hands out
 * those that are left, so a payment whose answer was lost can still be found.
 */
#include "standins/store/TestStore.h"

#include <algorithm>

#include "engine/core/Local.h"
#include "engine/core/Wait.h"
#include "engine/scene/Assets.h"
#include "framework/locator/CServiceLocator.h"
#include "standins/dialog/StandInDialog.h"

namespace yumbo {

struct TestStoreSettings {
    std::string storeLink;
};
RECORD(TestStoreSettings, storeLink)

namespace {

constexpr double kPaymentSeconds = 0.4;

}  // namespace

// The ledger can be loaded here because _ledgerFile is declared before _ledger and so is
// constructed first. If nothing can be loaded, the ledger starts empty and orders count from 1.
TestStore::TestStore(IMarketData& data, IPurchaseLogger& logger)
    : _data(data), _logger(logger), _ledger(_ledgerFile.Load().value_or(Ledger{})) {
    if (const auto settings = Assets::Load<TestStoreSettings>(Assets::kResources, "TestStoreSettings")) {
        _storeLink = settings->storeLink;
    }
}

bool TestStore::IsAvailable() const { return !Local<TestStoreFaults>().isUnavailable; }

Task<std::string> TestStore::AddProducts(std::vector<Product> products) {
    const std::vector<std::string> known = _data.GetProductIds();
    std::erase_if(products, [&](const Product& product) { return std::ranges::count(known, product.Id) > 0; });
    _data.AddProduct(products);
    co_return {};
}

// Both strings are taken by value because the coroutine suspends and still needs them afterwards.
// The product pointer is used only before the first suspension.
Task<PurchaseResult> TestStore::Purchase(std::string productID, std::string payload) {
    const Product* product = _data.GetProduct(productID);
    if (!product) co_return PurchaseResult::ProductNotAvailable();

    const std::optional<int> answer = co_await AskPlayer({.title = "TestStoreTitle",
                                                          .message = "TestStoreMessage",
                                                          .quotation = look::Words(product->Name),
                                                          .answers = {"TestStoreBuy", "TestStoreCancel"},
                                                          .pays = true});
    co_await RealSeconds(kPaymentSeconds);
    // An empty answer also differs from 0, the index of TestStoreBuy, so having no answer counts
    // as a cancel.
    if (answer != 0) co_return PurchaseResult::Failure(MarketErrorCode::Unknown, "The player cancelled the purchase");

    const TestStoreFaults& faults = Local<TestStoreFaults>();
    if (faults.failure) co_return PurchaseResult::Failure(*faults.failure, "The test store was told to fail");
    // A failure set in the faults returns above this line and leaves the ledger untouched. An
    // interruption returns below it, when the receipt is already stored.
    const PurchaseResult paid = TakePayment(productID, payload);
    if (faults.isInterrupted) co_return PurchaseResult::Failure(MarketErrorCode::Unknown, "The answer was lost");
    co_return paid;
}

PurchaseResult TestStore::TakePayment(const std::string& productID, const std::string& payload) {
    // With two orders in the ledger, the next is number 3 and its id is TEST-000003.
    const int order = ++_ledger.orders;
    const PurchaseResult paid{.IsSuccess = true,
                              .PurchaseId = fmt::format("TEST-{:06}", order),
                              .ProductId = productID,
                              // The time keeps it unique should the ledger ever be lost.
                              .PurchaseToken = fmt::format("{}/{}", order, DateTime::UtcNow().ToIso()),
                              .Payload = payload,
                              .Authority = "TestStore",
                              .PurchaseState = PurchaseResult::State::Consumed};
    _ledger.unrecorded.push_back(paid);
    if (!_ledgerFile.Save(_ledger)) {
        // No payment was taken, and the next one takes its number.
        --_ledger.orders;
        // Save writes the whole ledger, so the receipt had to be added first. Left in memory, it
        // would be offered by GetPurchases although the payment failed.
        _ledger.unrecorded.pop_back();
        return PurchaseResult::Failure(MarketErrorCode::NoConsume, "The test store could not write its ledger");
    }
    _logger.Log(fmt::format("Order {} paid for {}", paid.PurchaseId, productID));
    return paid;
}

Task<std::vector<PurchaseResult>> TestStore::ConsumeRemainingProducts(std::vector<PurchaseResult> remainingPurchases) {
    // The ledger is written with the next payment. Until then the records, which only grow, strike these out again.
    std::erase_if(_ledger.unrecorded, [&](const PurchaseResult& paid) {
        // Tokens are compared, not products, so two payments for the same product are settled
        // separately.
        return std::ranges::count(remainingPurchases, paid.PurchaseToken, &PurchaseResult::PurchaseToken) > 0;
    });
    return GetPurchases();
}

Task<std::vector<PurchaseResult>> TestStore::GetPurchases() {
    std::vector<PurchaseResult> purchases = _ledger.unrecorded;
    for (PurchaseResult& purchase : purchases) purchase.IsSuccess = true;
    co_return purchases;
}

// The dialog shows the configured link whatever package is named, and nothing waits for its
// answer.
void TestStore::OpenVotePage(const std::string&) {
    AskPlayer({.title = "TestStoreTitle",
               .message = "TestStoreRating",
               .quotation = look::Plain(_storeLink),
               .answers = {"Ok"}});
}

}  // namespace yumbo
