// The shop's list: live events' offers, then packages, then coin packs. It starts purchases and shows how they ended;
// the shop manager grants them. There are two: the main menu's first page, and the one in the shop screen of a level.
// A disabled one ignores its buttons and shows no outcomes.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "look/Element.h"
#include "market/api/Product.h"
#include "market/api/PurchaseResult.h"
#include "menu/api/MenuSlots.h"

namespace yumbo {

class CurrencyItemUI;
class PackageItemUI;

class ShopMainMenu final : public Component, public IMenuSlotContent {
public:
    // It takes all the room that it is offered. `footRoom` is left free below the last product.
    static void BuildOn(Node& node, float footRoom);

    void Initialization() override { Initialize(true); }
    void Initialize(bool isMainMenuShop);

    // The short list, which does not scroll, and the full one.
    void SetupMoreOption();
    void EnableMoreOptions();
    void ResetScroll();
    void SetShopState(bool isMainMenuShop, bool state);

    Task<> HandleProduct(Product product);
    // Only packages can be removed.
    bool RemoveProductInUI(const std::string& itemID);

private:
    void OnEnable() override { RemoveBoughtOneTimeProducts(); }

    // Takes what it lists out of `products`.
    void AddEventProducts(std::vector<Product>& products);
    void AddDefaultProducts(const std::vector<Product>& products);
    void CheckEventProducts();
    void RemoveBoughtOneTimeProducts();
    void ListenToMainMenu();
    void OnShopOpen(int pageIndex);

    const char* ShopName() const { return _isMainMenuShop ? "MainShop" : "GameShop"; }
    Task<> OnPurchaseSuccess(std::string productId);
    Task<> OnPurchaseFailed(std::string productId, std::string error, MarketErrorCode errorCode);
    Task<> ShowFailure(MarketErrorCode errorCode);

    Ref<ui::ScrollView> _shopScroll;
    Ref<Node> _shopMoreOptionUI;
    std::vector<Ref<PackageItemUI>> _packageItemUIs;  // the events' offers too
    std::vector<Ref<CurrencyItemUI>> _currencyItemUIs;

    bool _isMainMenuShop = false;
    bool _isEventProductAdded = false;
    bool _buttonLockState = false;  // a failure is being shown
    // Payments left from earlier are granted as a purchase starts, before the store asks the player. Success dialogs
    // therefore wait until the store has answered, and then come one at a time in the order of their grants.
    bool _isAwaitingStore = false;
    int _successDialogsQueued = 0;
    int _successDialogsShown = 0;
    std::optional<Product> _currentProduct;
};

}  // namespace yumbo
