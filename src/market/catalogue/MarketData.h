// The catalogue, as the resource "MarketData" lists it. The market manager owns the working copy.
#pragma once

#include "market/api/IMarketData.h"

namespace yumbo {

// A product as the catalogue stores it: with its pictures.
struct DefaultProduct : Product {};
DERIVED_RECORD(DefaultProduct, Product, ProductSprite, Background, ForeGround)

struct MarketDataAsset {
    MarketType _marketType = MarketType::None;
    std::vector<DefaultProduct> _defaultProducts;
};
RECORD(MarketDataAsset, _marketType, _defaultProducts)

class MarketData final : public IMarketData {
public:
    explicit MarketData(const MarketDataAsset& asset);

    // Starts the working list afresh from the default products.
    void Initialize();

    MarketType Type() const override { return _marketType; }
    const std::deque<Product>& Products() const override { return _products; }
    const std::vector<Product>& DefaultProducts() const override { return _defaultProducts; }
    const Product* GetProduct(std::string_view productId) const override;
    void AddProduct(const std::vector<Product>& products) override;
    std::vector<std::string> GetProductIds() const override;

private:
    const Product* Find(std::string_view productId) const;

    MarketType _marketType;
    std::vector<Product> _defaultProducts;
    std::deque<Product> _products;
};

}  // namespace yumbo
