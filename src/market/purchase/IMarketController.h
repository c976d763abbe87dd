// The market's only route to a store. A controller takes the payment and never grants anything.
#pragma once

#include <functional>
#include <memory>

#include "market/api/IMarketData.h"
#include "market/purchase/IPurchaseLogger.h"

namespace yumbo {

class IMarketController {
public:
    virtual ~IMarketController() = default;

    virtual IMarketData& Data() const = 0;
    virtual bool IsAvailable() const = 0;
    // The game's page in the store.
    virtual std::string StoreLink() const = 0;
    virtual IPurchaseLogger& PurchaseLogger() const = 0;

    virtual Task<bool> Initialize() = 0;
    // Gives an error text, or an empty one.
    virtual Task<std::string> AddProducts(std::vector<Product> products) = 0;
    virtual Task<PurchaseResult> Purchase(std::string productID, std::string payload) = 0;
    // Given every record that the market holds, gives what was paid for and has no record. The market grants those.
    virtual Task<std::vector<PurchaseResult>> ConsumeRemainingProducts(
        std::vector<PurchaseResult> remainingPurchases) = 0;
    virtual Task<std::vector<PurchaseResult>> GetPurchases() = 0;
    virtual void OpenVotePage(const std::string& packageName) = 0;
    virtual void Disconnect() = 0;
};

// Makes the controller for the device's own store.
using StoreMaker = std::function<std::unique_ptr<IMarketController>(IMarketData&, IPurchaseLogger&)>;

}  // namespace yumbo
