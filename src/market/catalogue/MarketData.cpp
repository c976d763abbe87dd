/*
 * Keeps two product lists: the defaults, copied once from the asset, and a working list that
 * lookups and additions use. `Initialize` has to run before the first lookup, because the
 * constructor leaves the working list empty. Running it again drops whatever `AddProduct` has
 * added.
 */
#include "market/catalogue/MarketData.h"

#include <algorithm>

#include "market/purchase/Logger.h"

namespace yumbo {

MarketData::MarketData(const MarketDataAsset& asset)
    : _marketType(asset._marketType), _defaultProducts(asset._defaultProducts.begin(), asset._defaultProducts.end()) {}

void MarketData::Initialize() { _products.assign(_defaultProducts.begin(), _defaultProducts.end()); }

const Product* MarketData::GetProduct(std::string_view productId) const {
    const Product* product = Find(productId);
    if (!product) market::Logger::LogWarning(fmt::format("Product with product ID {} is null", productId));
    return product;
}

void MarketData::AddProduct(const std::vector<Product>& products) {
    // `Find` also sees products added earlier in this loop, so the first of two equal ids wins: A,
    // B, A adds A and B and logs one error.
    for (const Product& product : products) {
        if (Find(product.Id)) {
            market::Logger::LogError("You cant add the existing product in Data || productID:" + product.Id);
            continue;
        }
        _products.push_back(product);
        market::Logger::Log("Product with product ID " + product.Id + " Added to product's list");
    }
}

std::vector<std::string> MarketData::GetProductIds() const {
    std::vector<std::string> ids;
    for (const Product& product : _products) ids.push_back(product.Id);
    return ids;
}

const Product* MarketData::Find(std::string_view productId) const {
    const auto found = std::ranges::find(_products, productId, &Product::Id);
    // Points into the deque. `push_back` leaves such pointers valid, but `Initialize` invalidates
    // them.
    return found == _products.end() ? nullptr : &*found;
}

}  // namespace yumbo
