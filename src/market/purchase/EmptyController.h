// The controller of a build without a store: it says that it is available, and every purchase fails.
#pragma once

#include "market/purchase/IMarketController.h"

namespace yumbo {

// MarketManager uses this for every market type but PlayStore.
class EmptyController final : public Object, public IMarketController {
public:
    // Only references are kept, so both objects must outlive the controller; MarketManager ensures
    // this by declaring them before it.
    EmptyController(IMarketData& data, IPurchaseLogger& logger) : _data(data), _logger(logger) {}

    IMarketData& Data() const override { return _data; }
    // True lets MarketManager::Purchase pass its availability check and reach Purchase here; false
    // would end it earlier with MarketNotAvailable.
    bool IsAvailable() const override { return true; }
    std::string StoreLink() const override { return {}; }
    IPurchaseLogger& PurchaseLogger() const override { return _logger; }

    Task<bool> Initialize() override;
    Task<std::string> AddProducts(std::vector<Product> products) override;
    Task<PurchaseResult> Purchase(std::string productID, std::string payload) override;
    Task<std::vector<PurchaseResult>> ConsumeRemainingProducts(std::vector<PurchaseResult> remainingPurchases) override;
    Task<std::vector<PurchaseResult>> GetPurchases() override;
    // Does nothing, so MarketManager::OpenVotePage has no effect with this controller.
    void OpenVotePage(const std::string&) override {}
    void Disconnect() override;

private:
    IMarketData& _data;
    IPurchaseLogger& _logger;
};

}  // namespace yumbo
