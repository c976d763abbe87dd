#include "market/purchase/MarketManager.h"

#include "engine/core/Device.h"
#include "engine/core/Wait.h"
#include "engine/scene/Assets.h"
#include "events/api/IGameEventController.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "market/purchase/EmptyController.h"
#include "market/purchase/Logger.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/PlayerGameDataV2.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {
namespace {

constexpr const char* kApplicationId = "com.Morvgames.Yumbo";

MarketData LoadCatalogue() {
    const auto asset = Assets::Load<MarketDataAsset>(Assets::kResources, "MarketData");
    if (!asset) throw std::runtime_error("MarketData missing!");
    MarketData data(*asset);
    data.Initialize();
    return data;
}

std::unique_ptr<IMarketController> MakeController(IMarketData& data, IPurchaseLogger& logger,
                                                  const StoreMaker& makeDeviceStore) {
    if (data.Type() == MarketType::PlayStore) return makeDeviceStore(data, logger);
    if (data.Type() != MarketType::None) {
        Log::Error("There is No Game Event Controller With Name : {}", EnumName(data.Type()));
    }
    return std::make_unique<EmptyController>(data, logger);
}

void Stamp(PurchaseResult& purchase) {
    purchase.PlayerDataBefore = Service<IPlayerProfile>().GetPlayerDataDictionary();
    purchase.Version = Device::kAppVersion;
    purchase.PurchaseDate = DateTime::UtcNow();
}

bool IsEventRunning(const std::string& name) {
    return std::ranges::any_of(Service<IGameEventManager>().Events(), [&](const IGameEventController* event) {
        return event->Data().Name == name && event->IsActiveTime(DateTime::UtcNow());
    });
}

}  // namespace

MarketManager::MarketManager(const StoreMaker& makeDeviceStore)
    : _data(LoadCatalogue()), _controller(MakeController(_data, _records, makeDeviceStore)) {
    CServiceLocator::Register<IMarketManager>(this);
}

Task<> MarketManager::Initialize() {
    Events().ListenToEvent(ETypeEvent::OnSyncDone, Bind(this, &MarketManager::OnSyncCheckConsumedProduct));
    Events().ListenToEvent(ETypeEvent::OnAllEventsLoaded, Bind(this, &MarketManager::OnAllEventsLoaded));
    market::Logger::Log("Market Controller Initializing");
    co_await _controller->Initialize();
    market::Logger::Log("Market Controller Initialized");
    _records.Refresh();
}

Task<PurchaseResult> MarketManager::Purchase(std::string productId, std::string shopName) {
    const Product* product = _data.GetProduct(productId);
    if (!product) {
        const auto result = PurchaseResult::ProductNotAvailable();
        ReportFailure(productId, result);
        co_return result;
    }

    auto& analytics = Service<IFAnalytics>();
    analytics.TryToPurchase(productId, MarketName(), shopName, " ", product->Price, product->Name);
    if (!IsAvailable()) {
        const auto result = PurchaseResult::MarketNotAvailable();
        ReportFailure(productId, result);
        analytics.PackagePurchaseFail(product, MarketName(), result.Error, shopName);
        co_return result;
    }

    co_await CheckNotConsumedProducts();
    const std::string payload = std::to_string(Service<IPlayerProfile>().PlayerId());
    PurchaseResult result = co_await _controller->Purchase(productId, payload);
    result.ProductId = productId;
    Stamp(result);
    if (result.IsSuccess && !GrantAndRecord(result)) {
        // Paid, and offered again by the store once the disk takes the goods.
        result.IsSuccess = false;
        result.ErrorCode = MarketErrorCode::NoConsume;
        result.Error = "The purchase is kept until it can be saved";
    }
    if (!result.IsSuccess) {
        market::Logger::Log(result.Error);
        analytics.PackagePurchaseFail(product, MarketName(), result.Error, shopName);
        ReportFailure(productId, result);
        co_return result;
    }

    analytics.BusinessEvent(static_cast<int32_t>(product->Price), productId, productId, shopName, MarketName());
    analytics.PackagePurchaseSuccess(product, MarketName(), shopName);
    co_return result;
}

void MarketManager::OnSyncCheckConsumedProduct() {
    if (IsAvailable()) CheckNotConsumedProducts();
}

Task<> MarketManager::OnAllEventsLoaded() {
    _areEventsLoaded = true;
    // Once everyone has heard of the events: the shop manager then moves its grant behind their listeners.
    co_await NextFrame();
    if (_isPaymentHeld) OnSyncCheckConsumedProduct();
}

Task<> MarketManager::CheckNotConsumedProducts() {
    // The store forgets a payment once it is shown the record, so the goods and the record must be on the disk by then.
    std::vector<PurchaseResult> records = _records.GetAll();
    if (!records.empty() && !SaveGoodsAndRecords()) records.clear();
    std::vector<PurchaseResult> offered = co_await _controller->ConsumeRemainingProducts(std::move(records));
    // The one whose goods the profile holds is recorded before any other is granted, which would take its mark.
    std::ranges::stable_partition(offered, [](const PurchaseResult& purchase) { return AreGoodsHeld(purchase); });
    for (PurchaseResult& purchase : offered) {
        if (!purchase.IsSuccess) continue;
        Stamp(purchase);
        GrantAndRecord(purchase);
    }
}

// A product that the shop does not list is a live event's, whose listener may be the one that grants it. Recording it
// before that listener exists would lose it, so it is left for a later check. One that holds no goods of its own, such
// as a season pass, waits until its event runs.
bool MarketManager::AwaitsLiveEvents(const PurchaseResult& purchase) const {
    const Product* product = _data.GetProduct(purchase.ProductId);
    if (product && product->IsActive) return false;
    return !_areEventsLoaded || (product && product->Rewards.empty() && !IsEventRunning(product->Name));
}

// The profile names the one payment whose goods it holds, in the same write as the goods, so that on the disk a
// payment is either granted and named, or neither. The record may follow later: while it is missing, the store offers
// the payment again and the name shows it granted. Before the name moves on to another payment, that one's record must
// be on the disk, or it would be granted again. Nothing suspends between the grant and the record.
bool MarketManager::GrantAndRecord(PurchaseResult& purchase) {
    if (_records.Get(purchase.PurchaseToken)) return true;
    if (AreGoodsHeld(purchase)) {
        Record(purchase);
        return true;
    }
    if (AwaitsLiveEvents(purchase)) {
        _isPaymentHeld = true;
        return true;
    }
    if (!IsMarkRecorded()) {
        market::Logger::LogWarning(fmt::format("{} waits until the disk takes an earlier record", purchase.ProductId));
        return false;
    }
    // An offer is marked as bought on the disk before its goods are, so that neither a kill nor a failed write leaves
    // it on sale once they are held.
    if (!std::ranges::all_of(Service<IGameEventManager>().Events(),
                             [&](IGameEventController* event) { return event->MarkPurchase(purchase.ProductId); })) {
        market::Logger::LogWarning(fmt::format("{} waits until the disk takes its offer's mark", purchase.ProductId));
        return false;
    }
    Service<IPlayerProfile>().MarkPurchaseGranted(purchase.PurchaseToken);
    // A copy, since a listener may register another. What one throws is only logged: the others have granted by then,
    // and without a record they would grant again at every sync.
    for (const SuccessListener& listener : std::vector(_onSuccess)) listener(purchase.ProductId);
    Record(purchase);
    return true;
}

bool MarketManager::AreGoodsHeld(const PurchaseResult& purchase) {
    return !purchase.PurchaseToken.empty() &&
           Service<IPlayerProfile>().PlayerGameData().GrantedPurchase == purchase.PurchaseToken;
}

void MarketManager::Record(PurchaseResult& purchase) {
    purchase.PlayerDataAfter = Service<IPlayerProfile>().GetPlayerDataDictionary();
    _records.UpdateOrInsertLog(purchase, false);
    IsMarkRecorded();
}

bool MarketManager::IsMarkRecorded() {
    const std::string& mark = Service<IPlayerProfile>().PlayerGameData().GrantedPurchase;
    if (mark.empty() || mark == _recordedMark) return true;
    if (!_records.Get(mark) || !SaveGoodsAndRecords()) return false;
    _recordedMark = mark;
    return true;
}

// A record must not reach the disk before its goods: the store would not offer a payment again that had been lost.
bool MarketManager::SaveGoodsAndRecords() { return Service<IPlayerProfile>().SaveGameData() && _records.Save(); }

void MarketManager::ReportFailure(const std::string& productId, const PurchaseResult& result) {
    for (const FailureListener& listener : std::vector(_onFailed)) listener(productId, result.Error, result.ErrorCode);
}

Task<> MarketManager::AddProducts(std::vector<Product> products) {
    const std::string error = co_await _controller->AddProducts(std::move(products));
    if (!error.empty()) market::Logger::LogError(error);
}

void MarketManager::RegisterPurchaseListeners(SuccessListener onSuccess, FailureListener onFailed) {
    if (onSuccess) _onSuccess.push_back(std::move(onSuccess));
    if (onFailed) _onFailed.push_back(std::move(onFailed));
}

void MarketManager::UnRegisterPurchaseListeners(SuccessListener onSuccess, FailureListener onFailed) {
    std::erase(_onSuccess, onSuccess);
    std::erase(_onFailed, onFailed);
}

void MarketManager::OpenVotePage() { _controller->OpenVotePage(kApplicationId); }
void MarketManager::OpenProductPage() { throw std::logic_error("OpenProductPage is not implemented"); }
void MarketManager::OpenDeveloperPage() { throw std::logic_error("OpenDeveloperPage is not implemented"); }

}  // namespace yumbo
