// Buys products through the store and tells its listeners. It grants nothing itself: the listeners do.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "market/api/IMarketData.h"
#include "market/api/PurchaseResult.h"

namespace yumbo {

class IMarketManager {
public:
    using SuccessListener = Callback<std::string>;                                // product id
    using FailureListener = Callback<std::string, std::string, MarketErrorCode>;  // product id, error text, code

    virtual ~IMarketManager() = default;

    // Awaited once by the application root.
    virtual Task<> Initialize() = 0;

    // The catalogue.
    virtual IMarketData* Data() const = 0;
    // The store type's name, such as "PlayStore": the vendor for analytics and the market id for the server.
    virtual std::string MarketName() const = 0;
    virtual std::string StoreLink() const = 0;
    virtual bool IsAvailable() const = 0;

    // `shopName` is the place of purchase, for analytics.
    virtual Task<PurchaseResult> Purchase(std::string productId, std::string shopName) = 0;
    virtual Task<> AddProducts(std::vector<Product> products) = 0;
    virtual void RegisterPurchaseListeners(SuccessListener onSuccess, FailureListener onFailed) = 0;
    virtual void UnRegisterPurchaseListeners(SuccessListener onSuccess, FailureListener onFailed) = 0;
    virtual void OpenVotePage() = 0;
    // No store offers these two: they throw.
    virtual void OpenProductPage() = 0;
    virtual void OpenDeveloperPage() = 0;
};

}  // namespace yumbo
