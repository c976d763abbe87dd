// A market that only has a name, which is all that the online hub asks of one.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Object.h"
#include "market/api/IMarketManager.h"

namespace yumbo {

// Stands in for a market in tests, with a fixed answer for the name and gMock methods for
// everything else.
class NamedMarket : public Object, public IMarketManager {
public:
    // Not a mock, so it answers without any expectation being set.
    std::string MarketName() const override { return "None"; }

    // Without an expectation, gMock answers a call with a default value and a warning: Data gives
    // null, IsAvailable false and StoreLink an empty string.
    MOCK_METHOD(Task<>, Initialize, (), (override));
    MOCK_METHOD(IMarketData*, Data, (), (const, override));
    MOCK_METHOD(std::string, StoreLink, (), (const, override));
    MOCK_METHOD(bool, IsAvailable, (), (const, override));
    MOCK_METHOD(Task<PurchaseResult>, Purchase, (std::string, std::string), (override));
    MOCK_METHOD(Task<>, AddProducts, (std::vector<Product>), (override));
    MOCK_METHOD(void, RegisterPurchaseListeners, (SuccessListener, FailureListener), (override));
    MOCK_METHOD(void, UnRegisterPurchaseListeners, (SuccessListener, FailureListener), (override));
    MOCK_METHOD(void, OpenVotePage, (), (override));
    MOCK_METHOD(void, OpenProductPage, (), (override));
    MOCK_METHOD(void, OpenDeveloperPage, (), (override));
};

}  // namespace yumbo
