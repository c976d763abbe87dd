// Grants bought products and remembers those that can be bought only once.
#pragma once

#include <string>
#include <vector>

namespace yumbo {

struct Product;

class IShopManager {
public:
    virtual ~IShopManager() = default;

    // Called once by the application root.
    virtual void Initializ() = 0;

    virtual std::vector<std::string> GetUsedDisposableProducts() const = 0;
    virtual void ApplyProduct(const Product& product) = 0;
    // Marks a one-time product as bought. False for any other product.
    virtual bool CheckDisposable(const std::string& productId) = 0;
};

}  // namespace yumbo
