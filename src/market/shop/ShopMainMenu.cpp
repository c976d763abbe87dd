/*
 * Builds the shop's list from a copy of the market's catalogue and keeps it in step with live
 * events and one-time purchases. Initialize first takes out the products that live events offer,
 * then the one-time products already bought, and lists the rest as packages and coin packs. Plain
 * products and event offers alike are wired to HandleProduct. In a level the list starts short,
 * and EnableMoreOptions opens it in full.
 */
#include "market/shop/ShopMainMenu.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "events/api/IGameEventController.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"
#include "market/api/IShopManager.h"
#include "market/shop/SeasonPassItemUI.h"
#include "menu/api/IMainMenuManagement.h"
#include "menu/api/IMainMenuScroll.h"

namespace yumbo {
namespace {

// Sold only to those who know its id.
constexpr const char* kUnlistedProductId = "packtestmorv";
constexpr size_t kCoinPacksInShortList = 2;

const std::vector<Product>& Catalogue() { return Service<IMarketManager>().Data()->DefaultProducts(); }

// Coins must be the sole reward: a product with coins and a booster has two rewards and counts as
// a package.
bool IsCoinPack(const Product& product) {
    return product.Rewards.size() == 1 && product.GetRewardAmount(RewardType::Coin) > 0;
}

// Returns null for a type that has no view in this list, and the caller then skips the event. The
// last argument is the show order, so a season pass (0) stands above a special offer (1).
EventItemUI* MakeEventItem(GameEventType type, Node& parent) {
    switch (type) {
        case GameEventType::SeasonPass: return &ProductItemUI::Make<SeasonPassItemUI>(parent, type, 0);
        case GameEventType::SpecialOffer: return &ProductItemUI::Make<EventItemUI>(parent, type, 1);
        case GameEventType::KittyBank: return nullptr;  // sold on its own screen, and only once it has filled
        default: Log::Error("There is no Event Item UI with Type : {}", EnumName(type));
    }
    return nullptr;
}

}  // namespace

void ShopMainMenu::Initialize(bool isMainMenuShop) {
    _isMainMenuShop = isMainMenuShop;
    std::vector<Product> products = Catalogue();
    AddEventProducts(products);
    for (const std::string& id : Service<IShopManager>().GetUsedDisposableProducts()) {
        std::erase_if(products, [&](const Product& product) { return product.Id == id; });
    }
    AddDefaultProducts(products);
    // Each new view becomes the last child, so the button has to be moved back below them.
    _shopMoreOptionUI->SetAsLastSibling();
    // Serves the case where no events were there yet when AddEventProducts ran above.
    Events().ListenToEvent(ETypeEvent::OnAllEventsLoaded, Bind(this, &ShopMainMenu::CheckEventProducts));

    SetEnabled(isMainMenuShop);
    if (isMainMenuShop) {
        _shopMoreOptionUI->SetActive(false);
        ListenToMainMenu();
    } else {
        // Works on the views already made, so it must follow both Add calls.
        SetupMoreOption();
    }
    Service<IMainMenuManagement>().AdjustAspect(GetNode());
    ResetScroll();
}

void ShopMainMenu::ListenToMainMenu() {
    const auto setsState = [this](bool state) { return Bind(this, [this, state] { SetShopState(true, state); }); };
    Events().ListenToEvent(ETypeEvent::OnMainMenuShowUp, setsState(true));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, setsState(true));
    Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, setsState(false));

    // The player can reach a page by a drag or by a direct move, and either may open the shop.
    auto& pager = Service<IMainMenuScroll>();
    pager.OnDragEnd.Add(Bind(this, &ShopMainMenu::OnShopOpen));
    pager.OnMoveToContentCalled.Add(Bind(this, &ShopMainMenu::OnShopOpen));
    Service<IMarketManager>().RegisterPurchaseListeners(Bind(this, &ShopMainMenu::OnPurchaseSuccess),
                                                        Bind(this, &ShopMainMenu::OnPurchaseFailed));
}

void ShopMainMenu::OnShopOpen(int pageIndex) {
    if (pageIndex == static_cast<int>(EMainMenuPanelTypes::Shop)) Events().BroadcastEvent(ETypeEvent::OnShopOpen, true);
}

void ShopMainMenu::SetShopState(bool isMainMenuShop, bool state) {
    // The parameter is the caller's word, not the field _isMainMenuShop; with false the call does
    // nothing.
    if (isMainMenuShop) SetEnabled(state);
}

void ShopMainMenu::CheckEventProducts() {
    std::vector<Product> products = Catalogue();
    AddEventProducts(products);
}

void ShopMainMenu::AddEventProducts(std::vector<Product>& products) {
    const std::vector<IGameEventController*> events = Service<IGameEventManager>().Events();
    // While there are no events the flag stays unset, so that a later call can still add the
    // offers. The first call that finds events sets it, and further calls end here, which keeps
    // offers from being listed twice.
    if (events.empty() || std::exchange(_isEventProductAdded, true)) return;

    std::vector<EventItemUI*> offers;
    for (const IGameEventController* event : events) {
        // An event finds its product by name, not by id. The search covers what is left in the
        // copy, so one entry serves one event at most.
        const auto product = std::ranges::find(products, event->Data().Name, &Product::Name);
        if (product == products.end()) continue;
        EventItemUI* offer = MakeEventItem(event->Type(), _shopScroll->Content().GetNode());
        if (!offer) continue;
        offer->RegisterOnClick(Bind(this, &ShopMainMenu::HandleProduct));
        offer->Initialize(*product);
        offers.push_back(offer);
        _packageItemUIs.push_back(offer);
        // Keeps AddDefaultProducts from listing the product a second time. It must follow
        // Initialize, which still reads through the iterator.
        products.erase(product);
    }

    // The sort is stable, so offers with equal show orders keep the order of their events. They
    // then take the places 0, 1 and so on, above all else in the list.
    std::ranges::stable_sort(offers, {}, &EventItemUI::ShowOrder);
    for (int place = 0; EventItemUI * offer : offers) offer->GetNode().SetSiblingIndex(place++);
}

void ShopMainMenu::AddDefaultProducts(const std::vector<Product>& products) {
    const auto list = [this]<class View>(const Product& product, std::vector<Ref<View>>& views) {
        View& view = ProductItemUI::Make<View>(_shopScroll->Content().GetNode());
        view.Initialize(product);
        view.RegisterOnClick(Bind(this, &ShopMainMenu::HandleProduct));
        views.push_back(view);
    };
    // Two passes, because views are shown in the order they are made and the packages come before
    // the coin packs.
    for (const Product& product : products) {
        if (product.IsActive && !IsCoinPack(product) && product.Id != kUnlistedProductId)
            list(product, _packageItemUIs);
    }
    for (const Product& product : products) {
        if (product.IsActive && IsCoinPack(product)) list(product, _currencyItemUIs);
    }
}

void ShopMainMenu::SetupMoreOption() {
    _shopMoreOptionUI->SetActive(true);
    for (size_t i = 0; i < _packageItemUIs.size(); ++i) {
        // Only the first view in the vector can show, and only if its own check agrees.
        _packageItemUIs[i]->GetNode().SetActive(i == 0 && _packageItemUIs[i]->CheckActivate());
    }
    for (size_t i = 0; i < _currencyItemUIs.size(); ++i) {
        _currencyItemUIs[i]->GetNode().SetActive(i < kCoinPacksInShortList);
    }
    _shopScroll->SetVertical(false);
}

void ShopMainMenu::EnableMoreOptions() {
    _shopMoreOptionUI->SetActive(false);
    // Asked again here, since an offer may have ended or been bought while the list was short.
    for (const auto& package : _packageItemUIs) package->GetNode().SetActive(package->CheckActivate());
    for (const auto& coinPack : _currencyItemUIs) coinPack->GetNode().SetActive(true);
    _shopScroll->SetVertical(true);
}

void ShopMainMenu::ResetScroll() { _shopScroll->SetVerticalNormalizedPosition(1); }

// The other shop may have sold one.
void ShopMainMenu::RemoveBoughtOneTimeProducts() {
    // With no packages listed there is nothing to take out, so the shop manager is not asked.
    if (_packageItemUIs.empty()) return;
    for (const std::string& id : Service<IShopManager>().GetUsedDisposableProducts()) RemoveProductInUI(id);
}

bool ShopMainMenu::RemoveProductInUI(const std::string& itemID) {
    const auto found =
        std::ranges::find_if(_packageItemUIs, [&](const auto& view) { return view->Data().Id == itemID; });
    if (found == _packageItemUIs.end()) return false;
    // The node is reached through the iterator, which erase makes invalid, so it is destroyed
    // first.
    Destroy((*found)->GetNode());
    _packageItemUIs.erase(found);
    return true;
}

}  // namespace yumbo
