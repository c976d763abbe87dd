// Takes the place of the device's app store. It asks before each purchase and takes no money. Like a real store it
// keeps its own ledger of payments, and offers each one again until the market shows a record of it.
#pragma once

#include "market/purchase/IMarketController.h"
#include "player/storage/FileHandler.h"

namespace yumbo {

// What the store is made to suffer, as `Local<TestStoreFaults>()`.
struct TestStoreFaults {
    bool isUnavailable = false;
    // Every purchase fails with this code, before anything is paid.
    std::optional<MarketErrorCode> failure;
    // The payment goes through but its answer is lost, as when the game is killed.
    bool isInterrupted = false;
};

class TestStore final : public Object, public IMarketController {
public:
    TestStore(IMarketData& data, IPurchaseLogger& logger);

    IMarketData& Data() const override { return _data; }
    bool IsAvailable() const override;
    std::string StoreLink() const override { return _storeLink; }
    IPurchaseLogger& PurchaseLogger() const override { return _logger; }

    Task<bool> Initialize() override { co_return true; }
    Task<std::string> AddProducts(std::vector<Product> products) override;
    Task<PurchaseResult> Purchase(std::string productID, std::string payload) override;
    Task<std::vector<PurchaseResult>> ConsumeRemainingProducts(std::vector<PurchaseResult> remainingPurchases) override;
    Task<std::vector<PurchaseResult>> GetPurchases() override;
    void OpenVotePage(const std::string& packageName) override;
    void Disconnect() override {}

private:
    struct Ledger {
        int orders = 0;
        std::vector<PurchaseResult> unrecorded;
        BOOST_DESCRIBE_CLASS(Ledger, (), (orders, unrecorded), (), ())
    };

    // Fails when the ledger cannot be written.
    PurchaseResult TakePayment(const std::string& productID, const std::string& payload);

    IMarketData& _data;
    IPurchaseLogger& _logger;
    std::string _storeLink;
    FileHandler<Ledger> _ledgerFile{SecuredFile("TestStoreLedger")};
    Ledger _ledger;
};

}  // namespace yumbo
