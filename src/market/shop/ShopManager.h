// Grants what a bought product holds, and remembers which one-time products have been bought. The application root owns
// the one instance.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "market/api/IShopManager.h"

namespace yumbo {

// The resource "ShopData".
struct ShopData {
    std::optional<std::vector<std::string>> _disposableProductIDs;
};
RECORD(ShopData, _disposableProductIDs)

class ShopManager final : public Object, public IShopManager {
public:
    ShopManager();

    void Initializ() override;
    std::vector<std::string> GetUsedDisposableProducts() const override;
    // A product's `Life` counts hours.
    void ApplyProduct(const Product& product) override;
    bool CheckDisposable(const std::string& productId) override;

private:
    void OnPurchaseSuccess(const std::string& productId);
    void GrantAfterEveryOtherListener();

    ShopData _shopData;
};

}  // namespace yumbo
