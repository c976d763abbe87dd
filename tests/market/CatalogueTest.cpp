/*
 * Tests the product catalogue, the purchase records, the market's log and the text of a step's
 * result. The fixture loads a profile and initializes a catalogue from the MarketData asset for
 * each test, though only the first test looks at that catalogue. The purchase records outlive the
 * logger that wrote them, which is why one test builds two loggers in turn.
 */
#include <set>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/scene/Assets.h"
#include "market/catalogue/MarketData.h"
#include "market/purchase/Logger.h"
#include "market/purchase/PurchaseLogger.h"
#include "market/purchase/Result.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"

namespace yumbo {
namespace {

class CatalogueTest : public FrameworkTest {
protected:
    CatalogueTest() { catalogue.Initialize(); }

    // Declared before the catalogue, so the profile is loaded before the catalogue is built and
    // goes away after it.
    LoadedProfile profile;
    MarketData catalogue{*Assets::Load<MarketDataAsset>(Assets::kResources, "MarketData")};
};

TEST_F(CatalogueTest, AddingAListedProductIsRefusedAndTheOthersStillJoin) {
    const size_t shipped = catalogue.Products().size();
    // This pointer is compared again after products are added, so the catalogue must keep its
    // existing products in place when it grows.
    const Product* first = &catalogue.Products().front();

    ExpectError("---Market--- You cant add the existing product in Data || productID:" + first->Id);
    catalogue.AddProduct({*first, {.Id = "extra", .Name = "Extra"}});
    EXPECT_EQ(catalogue.GetProduct(first->Id), first);
    // A reward that the product does not contain is reported as -1, not 0.
    EXPECT_EQ(catalogue.GetProduct("extra")->GetRewardAmount(RewardType::Life), -1);
    EXPECT_EQ(catalogue.GetProduct("Extra"), nullptr);
    EXPECT_EQ(catalogue.DefaultProducts().size(), shipped);

    const auto ids = catalogue.GetProductIds();
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), shipped + 1);
}

TEST_F(CatalogueTest, RecordsAreKeptByTokenAndComeBackWithoutTheirOutcome) {
    {
        // This logger is gone before the next one is built, so what the second finds must have
        // been stored.
        PurchaseLogger records;
        PurchaseResult purchase{.IsSuccess = true, .PurchaseToken = "a", .PlayerDataAfter = {{"Coin", 5}}};
        records.UpdateOrInsertLog(purchase, false);
        purchase.PurchaseState = PurchaseResult::State::Consumed;
        records.UpdateOrInsertLog(purchase, false);
        // An update for an unknown token adds nothing. Both inserts used token "a", so a single
        // record is left, in its later, consumed state.
        records.UpdateLog({.PurchaseToken = "unknown"}, true);
        EXPECT_TRUE(records.AnyPurchaseSuccess());
    }
    const PurchaseLogger records;
    ASSERT_EQ(records.GetAll().size(), 1u);
    EXPECT_EQ(records.GetConsumedPurchases().at(0).PlayerDataAfter.at("Coin"), 5);
    EXPECT_FALSE(records.AnyPurchaseSuccess());
}

TEST_F(CatalogueTest, TheStoresLogIsAppendedAsQuotedLines) {
    PurchaseLogger log;
    ExpectError("[Exception]");
    log.Log("one");
    log.LogException(std::runtime_error("why"), "two");
    // The pattern must match the whole file, and its two halves join with nothing between them, so
    // the entries stand back to back. The 19 characters in the second are a date of 10, a space
    // and a time of 8.
    EXPECT_THAT(*files::Read(Device::DataFolder() / "MarketLogs"),
                testing::MatchesRegex(R"("cat:mrk ../../20.. ..:..:.. \[Log\] one")"
                                      R"("cat:mrk .{19} \[Exception\] \[runtime_error\] \[why\] two")"));
}

TEST_F(CatalogueTest, OneSwitchSilencesTheMarketsLog) {
    // Despite its name, this switch silences errors as well.
    market::Logger::SetConfig({._logAssert = false});
    market::Logger::LogError("unheard");
    EXPECT_FALSE(Logged("unheard"));
}

TEST_F(CatalogueTest, AStepsResultDescribesItself) {
    EXPECT_EQ(market::Result::FailedResult("no").ToString(), "IsSuccessful: False, message: no");
    const market::ResultOf<std::vector<int>> list{market::Result::SuccessfulResult(), {{1, 2}}};
    // Each element is followed by a line break, the last one too, so the closing bracket stands on
    // its own line.
    EXPECT_EQ(list.ToString(), "IsSuccessful: True, data: [ 1\n2\n]");
}

}  // namespace
}  // namespace yumbo
