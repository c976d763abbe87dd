// Lets the game run until the real IMarketManager is built.
#pragma once

#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"

namespace yumbo {

// Registers itself on construction and acts as a store that is not available: no catalogue, no
// link, no products kept.
class PlaceholderMarketManager final : public Object, public IMarketManager {
public:
    PlaceholderMarketManager() { CServiceLocator::Register<IMarketManager>(this); }

    Task<> Initialize() override { co_return; }
    IMarketData* Data() const override { return {}; }
    std::string MarketName() const override { return "None"; }
    std::string StoreLink() const override { return {}; }
    bool IsAvailable() const override { return {}; }
    // Both arguments are ignored, and whoever awaits this gets a default-made result.
    Task<PurchaseResult> Purchase(std::string, std::string) override { co_return {}; }
    Task<> AddProducts(std::vector<Product>) override { co_return; }
    // The listeners are dropped, so neither success nor failure is reported through them.
    void RegisterPurchaseListeners(SuccessListener, FailureListener) override {}
    void UnRegisterPurchaseListeners(SuccessListener, FailureListener) override {}
    void OpenVotePage() override {}
};

}  // namespace yumbo
