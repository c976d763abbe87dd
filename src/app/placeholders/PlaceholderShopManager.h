// Lets the game run until the real IShopManager is built.
#pragma once

#include "framework/locator/CServiceLocator.h"
#include "market/api/IShopManager.h"

namespace yumbo {

class PlaceholderShopManager final : public Object, public IShopManager {
public:
    PlaceholderShopManager() { CServiceLocator::Register<IShopManager>(this); }

    void Initializ() override {}
    std::vector<std::string> GetUsedDisposableProducts() const override { return {}; }
    void ApplyProduct(const Product&) override {}
    bool CheckDisposable(const std::string&) override { return {}; }
};

}  // namespace yumbo
