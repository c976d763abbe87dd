// What a store controller may write to: the text log of its work, and the purchase records.
#pragma once

#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Task.h"
#include "market/api/PurchaseResult.h"

namespace yumbo {

class IPurchaseLogger {
public:
    virtual ~IPurchaseLogger() = default;

    // Each writes one line, to the engine's log and to the file "MarketLogs".
    virtual void Log(const std::string& input) = 0;
    virtual void LogWarning(const std::string& input) = 0;
    virtual void LogError(const std::string& input) = 0;
    virtual void LogException(const std::exception& e, const std::string& input) = 0;

    // Adds a record and saves.
    virtual void Log(const PurchaseResult& purchaseResult) = 0;
    // These find a record by its purchase token.
    virtual void UpdateLog(const PurchaseResult& purchaseResult, bool saveAfterUpdate) = 0;
    virtual void UpdateManyLogs(std::span<const PurchaseResult> records) = 0;
    virtual void UpdateOrInsertLog(const PurchaseResult& purchaseResult, bool saveAfterUpdate) = 0;

    virtual std::vector<PurchaseResult> Get(PurchaseResult::State purchaseState) const = 0;
    virtual std::optional<PurchaseResult> Get(const std::string& purchaseToken) const = 0;
    virtual const std::vector<PurchaseResult>& GetAll() const = 0;
    virtual bool IsPurchaseDbEmpty() const = 0;
    virtual std::vector<PurchaseResult> GetConsumedPurchases() const = 0;
    // In this run: success is not stored.
    virtual bool AnyPurchaseSuccess() const = 0;

    virtual void Refresh() = 0;
    virtual Task<> RefreshAsync() = 0;
    virtual bool Save() = 0;
    virtual Task<bool> SaveAsync() = 0;
};

}  // namespace yumbo
