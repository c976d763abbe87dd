#include "market/shop/ShopManager.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "engine/scene/Assets.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IHeartManager.h"
#include "gameflow/api/ReportCurrency.h"
#include "market/api/IMarketManager.h"
#include "market/rewards/RewardStock.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr int kAllPowerUps = -1;
constexpr RewardType kStockKinds[] = {RewardType::Coin,   RewardType::Cube,  RewardType::Bomb,
                                      RewardType::Rocket, RewardType::Mixer, RewardType::PizzaCutter,
                                      RewardType::Hammer, RewardType::Oven,  RewardType::Sauce};

std::string BoughtKey(const std::string& productId) { return "ShopManager." + productId; }

}  // namespace

ShopManager::ShopManager() {
    CServiceLocator::Register<IShopManager>(this);
    if (const auto asset = Assets::Load<ShopData>(Assets::kResources, "ShopData")) _shopData = *asset;
}

void ShopManager::Initializ() {
    Service<IMarketManager>().RegisterPurchaseListeners(Bind(this, &ShopManager::OnPurchaseSuccess), {});
    Events().ListenToEvent(ETypeEvent::OnAllEventsLoaded, Bind(this, &ShopManager::GrantAfterEveryOtherListener));
}

// A live event marks its offer as bought when it hears of the purchase, in a write that it leaves to a worker. Saving
// the goods waits for the writes queued before it, so the grant comes last, and a kill never finds the goods of an
// offer saved while the offer is still on sale.
void ShopManager::GrantAfterEveryOtherListener() {
    auto& market = Service<IMarketManager>();
    const auto grant = Bind(this, &ShopManager::OnPurchaseSuccess);
    market.UnRegisterPurchaseListeners(grant, {});
    market.RegisterPurchaseListeners(grant, {});
}

std::vector<std::string> ShopManager::GetUsedDisposableProducts() const {
    if (!_shopData._disposableProductIDs) {
        Log::Info("Disposable Products IDs  is null");
        return {};
    }
    std::vector<std::string> used = *_shopData._disposableProductIDs;
    std::erase_if(used, [](const std::string& id) { return Preferences::GetInt(BoughtKey(id)) <= 0; });
    return used;
}

bool ShopManager::CheckDisposable(const std::string& productId) {
    const auto& ids = _shopData._disposableProductIDs;
    if (!ids || std::ranges::count(*ids, productId) == 0) return false;
    Preferences::SetInt(BoughtKey(productId), 1);
    Preferences::Save();
    return true;
}

void ShopManager::OnPurchaseSuccess(const std::string& productId) {
    // Before the goods are saved: should a kill come between the two, the store offers the payment again.
    CheckDisposable(productId);
    if (const Product* product = Service<IMarketManager>().Data()->GetProduct(productId)) ApplyProduct(*product);
}

void ShopManager::ApplyProduct(const Product& product) {
    if (product.Rewards.empty()) return;
    auto& profile = Service<IPlayerProfile>();

    std::vector<Reward> stock;
    for (RewardType kind : kStockKinds) stock.push_back({kind, std::max(0, product.GetRewardAmount(kind))});
    for (const Reward& reward : stock) {
        if (reward.RewardCount > 0) AddToStock(profile, reward.RewardType, reward.RewardCount);
    }
    for (const Reward& reward : stock) {
        ReportCurrency(reward.Name(), reward.RewardCount, "IAP", product.Name);
    }
    Events().BroadcastEvent(ETypeEvent::RefreshPowerUp, kAllPowerUps);

    if (const int hours = product.GetRewardAmount(RewardType::Life); hours > 0) {
        Service<IHeartManager>().StartUnlimitedHeart(hours, 0);
    }
    // The preferences hold the moment at which unlimited lives began.
    profile.SaveGameData();
    Preferences::Save();

    Events().BroadcastEvent(ETypeEvent::OnGameDataChange);
    Events().BroadcastEvent(ETypeEvent::BuyPakage);
}

}  // namespace yumbo
