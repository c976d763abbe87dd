/*
 * Writes text entries to the shared log and to a log file, and keeps purchase records in a local
 * database. Text goes through WriteLine, which stamps it once so that both outputs carry the same
 * line. Changes to records are made in _purchases and then saved, unless the caller asks to put
 * the save off. Lookups read the same collection through GetAll and hand back copies.
 */
#include "market/purchase/PurchaseLogger.h"

#include "market/purchase/PurchaseLogData.h"

namespace yumbo {
namespace {

// "MM/dd/yyyy HH:mm:ss".
std::string TimeStamp() {
    // The offsets rely on ISO order, year first: "2024-03-09T14:05:07" becomes "03/09/2024
    // 14:05:07".
    const std::string iso = DateTime::UtcNow().ToIso();
    return fmt::format("{}/{}/{} {}", iso.substr(5, 2), iso.substr(8, 2), iso.substr(0, 4), iso.substr(11, 8));
}

}  // namespace

PurchaseLogger::PurchaseLogger()
    : _logFile([](FileOptionsBuilder& file) { file.FileName("MarketLogs").Append(); }),
      _purchases([](auto& db) { db.DBName("Purchases").UseSecurity().HashFileName(); }) {
    Refresh();
}

void PurchaseLogger::LogException(const std::exception& e, const std::string& input) {
    // typeid on a reference to a polymorphic object gives its dynamic type, so the line names the
    // derived exception and not std::exception.
    WriteLine(LogLevel::Error, "Exception", fmt::format("[{}] [{}] {}", SimpleTypeName(typeid(e)), e.what(), input));
}

void PurchaseLogger::WriteLine(LogLevel level, std::string_view levelWord, const std::string& text) {
    const std::string line = fmt::format("cat:mrk {} [{}] {}", TimeStamp(), levelWord, text);
    yumbo::Log::Write(level, line);
    _logFile.Save(line);
}

void PurchaseLogger::Log(const PurchaseResult& purchaseResult) {
    _purchases.Insert(purchaseResult);
    Save();
}

void PurchaseLogger::UpdateLog(const PurchaseResult& purchaseResult, bool saveAfterUpdate) {
    _purchases.Update(purchaseResult);
    // With false the caller has to call Save later, which lets several updates share one save.
    if (saveAfterUpdate) Save();
}

void PurchaseLogger::UpdateManyLogs(std::span<const PurchaseResult> records) {
    _purchases.UpdateMany(records);
    Save();
}

void PurchaseLogger::UpdateOrInsertLog(const PurchaseResult& purchaseResult, bool saveAfterUpdate) {
    // A false from Update is taken to mean that there was no record to change, so the record is
    // inserted instead.
    if (!_purchases.Update(purchaseResult)) _purchases.Insert(purchaseResult);
    if (saveAfterUpdate) Save();
}

std::vector<PurchaseResult> PurchaseLogger::Get(PurchaseResult::State purchaseState) const {
    std::vector<PurchaseResult> records = GetAll();
    std::erase_if(records, [&](const PurchaseResult& record) { return record.PurchaseState != purchaseState; });
    return records;
}

std::optional<PurchaseResult> PurchaseLogger::Get(const std::string& purchaseToken) const {
    // GetAll returns a reference, so both calls see the same collection and their iterators can be
    // compared. The first match wins, and an unknown token gives nullopt.
    const auto found = std::ranges::find(GetAll(), purchaseToken, &PurchaseResult::PurchaseToken);
    return found == GetAll().end() ? std::nullopt : std::optional(*found);
}

bool PurchaseLogger::AnyPurchaseSuccess() const { return std::ranges::any_of(GetAll(), &PurchaseResult::IsSuccess); }

Task<> PurchaseLogger::RefreshAsync() { co_await _purchases.RefreshAsync(); }

}  // namespace yumbo
