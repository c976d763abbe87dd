// Coordinates purchases between the catalogue, the store and the listeners, and keeps a record of each one granted.
// A purchase is granted first and recorded second, and the store offers whatever has no record again, so that nothing
// paid for is lost or granted twice wherever the game is killed or a write fails. The application root owns the one
// instance.
#pragma once

#include "market/api/IMarketManager.h"
#include "market/catalogue/MarketData.h"
#include "market/purchase/IMarketController.h"
#include "market/purchase/PurchaseLogger.h"

namespace yumbo {

class MarketManager final : public Object, public IMarketManager {
public:
    // Throws when the catalogue is missing.
    explicit MarketManager(const StoreMaker& makeDeviceStore);

    Task<> Initialize() override;

    IMarketData* Data() const override { return &_controller->Data(); }
    std::string MarketName() const override { return std::string(EnumName(_data.Type())); }
    std::string StoreLink() const override { return _controller->StoreLink(); }
    bool IsAvailable() const override { return _controller->IsAvailable(); }

    Task<PurchaseResult> Purchase(std::string productId, std::string shopName) override;
    Task<> AddProducts(std::vector<Product> products) override;
    void RegisterPurchaseListeners(SuccessListener onSuccess, FailureListener onFailed) override;
    void UnRegisterPurchaseListeners(SuccessListener onSuccess, FailureListener onFailed) override;
    void OpenVotePage() override;
    void OpenProductPage() override;
    void OpenDeveloperPage() override;

private:
    void OnSyncCheckConsumedProduct();
    Task<> OnAllEventsLoaded();
    Task<> CheckNotConsumedProducts();
    bool AwaitsLiveEvents(const PurchaseResult& purchase) const;
    // False when an earlier payment's record cannot be saved, which leaves this one to the store.
    bool GrantAndRecord(PurchaseResult& purchase);
    // Whether the profile holds its goods already.
    static bool AreGoodsHeld(const PurchaseResult& purchase);
    void Record(PurchaseResult& purchase);
    // Whether the record of the payment that the profile names is on the disk; saves it if need be.
    bool IsMarkRecorded();
    bool SaveGoodsAndRecords();
    void ReportFailure(const std::string& productId, const PurchaseResult& result);

    std::vector<SuccessListener> _onSuccess;
    std::vector<FailureListener> _onFailed;
    MarketData _data;
    PurchaseLogger _records;
    std::unique_ptr<IMarketController> _controller;
    bool _areEventsLoaded = false;
    bool _isPaymentHeld = false;  // for a live event that has yet to load
    std::string _recordedMark;    // the last name that the profile gave, once its record was on the disk
};

}  // namespace yumbo
