// The catalogue: everything that can be bought, and the store that sells it.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "market/api/MarketType.h"
#include "market/api/Product.h"

namespace yumbo {

class IMarketData {
public:
    virtual ~IMarketData() = default;

    virtual MarketType Type() const = 0;
    // The default products, then those added. A product keeps its address for the whole run.
    virtual const std::deque<Product>& Products() const = 0;
    // In shop order.
    virtual const std::vector<Product>& DefaultProducts() const = 0;
    // Warns and gives null for an unknown id.
    virtual const Product* GetProduct(std::string_view productId) const = 0;
    virtual void AddProduct(const std::vector<Product>& products) = 0;
    virtual std::vector<std::string> GetProductIds() const = 0;
};

}  // namespace yumbo
