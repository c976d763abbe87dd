// Keeps the purchase records and the store's text log. The market manager owns the one instance and shares it with the
// store controller, so that there is a single copy of the records.
#pragma once

#include "market/purchase/IPurchaseLogger.h"
#include "player/storage/LocalDB.h"

namespace yumbo {

// Holds two stores that do not depend on each other: lines of text in _logFile and records in
// _purchases. The overload of Log decides which is used: a string only adds a line of text, while
// a PurchaseResult only adds a record and saves it.
class PurchaseLogger final : public Object, public IPurchaseLogger {
public:
    PurchaseLogger();

    void Log(const std::string& input) override { WriteLine(LogLevel::Info, "Log", input); }
    void LogWarning(const std::string& input) override { WriteLine(LogLevel::Warning, "Warning", input); }
    void LogError(const std::string& input) override { WriteLine(LogLevel::Error, "Error", input); }
    void LogException(const std::exception& e, const std::string& input) override;

    void Log(const PurchaseResult& purchaseResult) override;
    void UpdateLog(const PurchaseResult& purchaseResult, bool saveAfterUpdate) override;
    void UpdateManyLogs(std::span<const PurchaseResult> records) override;
    void UpdateOrInsertLog(const PurchaseResult& purchaseResult, bool saveAfterUpdate) override;

    std::vector<PurchaseResult> Get(PurchaseResult::State purchaseState) const override;
    std::optional<PurchaseResult> Get(const std::string& purchaseToken) const override;
    // This is the live collection and not a copy, so a caller that wants a stable list across
    // later inserts or refreshes must copy it. Both Get overloads already return copies.
    const std::vector<PurchaseResult>& GetAll() const override { return _purchases.Collection(); }
    bool IsPurchaseDbEmpty() const override { return GetAll().empty(); }
    std::vector<PurchaseResult> GetConsumedPurchases() const override { return Get(PurchaseResult::State::Consumed); }
    bool AnyPurchaseSuccess() const override;

    // The constructor calls this too, so the records are refreshed once before anyone can use the
    // logger.
    void Refresh() override { _purchases.Refresh(); }
    Task<> RefreshAsync() override;
    // Needed after updates made with saveAfterUpdate false.
    bool Save() override { return _purchases.Save(); }
    Task<bool> SaveAsync() override { return _purchases.SaveAsync(); }

private:
    void WriteLine(LogLevel level, std::string_view levelWord, const std::string& text);

    FileHandler<std::string> _logFile;
    LocalDB<PurchaseResult> _purchases;
};

}  // namespace yumbo
