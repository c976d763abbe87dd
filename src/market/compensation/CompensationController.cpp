/*
 * Fetches the products owed to the player and works through them one at a time. An authentication
 * starts the fetch, which waits for a free main menu and fills _pending. CheckCompensation then
 * shows the front entry, and the dialog's callback runs SendAnswer. Once the server accepts,
 * SendAnswer removes the entry, grants the product and calls CheckCompensation again, until the
 * list is empty.
 */
#include "market/compensation/CompensationController.h"

#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "market/api/IMarketManager.h"
#include "market/api/IShopManager.h"
#include "market/shop/ShopDialogs.h"
#include "online/api/PlayerServerData.h"
#include "online/modules/NetworkService.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

bool IsMainMenuFree() {
    return Service<IVantoGameManager>().GameState() == EGameState::Home && !Screens().IsAnyScreenOpen() &&
           !Service<ITutorialManager>().IsTutorialRuning();
}

}  // namespace

CompensationController::CompensationController() { CServiceLocator::Register<ICompensationController>(this); }

void CompensationController::Initialize() {
    Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticate, Bind(this, &CompensationController::OnPlayerAuthenticate));
}

void CompensationController::OnPlayerAuthenticate(const PlayerServerData&, int) {
    if (!_fetch.IsDone()) return;
    _fetch = FetchOnMainMenu();
    _fetch.LogFailureAtOnce();
}

Task<> CompensationController::FetchOnMainMenu() {
    // The profile learns its id from the same event.
    co_await NextFrame();
    co_await Until(IsMainMenuFree);
    co_await GetCompensations();
}

// Also callable from outside, which skips the menu wait and the _fetch check; the dialogs still
// wait for the menu themselves.
Task<> CompensationController::GetCompensations() {
    const auto& profile = Service<IPlayerProfile>();
    const Response response =
        co_await NetworkService::Compensation().GetCompensations(profile.PlayerId(), profile.SessionToken());
    if (!response.IsSuccess()) co_return;

    std::optional<std::vector<CompensationData>> owed;
    if (!Guarded([&] { owed = FromJsonText<decltype(owed)>(response.RawData()); })) co_return;
    if (!owed || owed->empty()) {
        Log::Info("There is no CompensationData[] from server to add");
        co_return;
    }
    // Replaces the list, so an entry left from an earlier fetch is not queued twice.
    _pending = std::move(*owed);
    CheckCompensation();
}

Task<> CompensationController::CheckCompensation() {
    if (_pending.empty()) {
        Log::Info("All Compensation's Product Recevied");
        co_return;
    }
    // A copy, because a new fetch can replace _pending during the waits below.
    const CompensationData compensation = _pending.front();
    const Product* product = Service<IMarketManager>().Data()->GetProduct(compensation.ProductId);
    // An unknown product needs no dialog: the error goes to the server at once, and the queue
    // moves on if the answer is accepted.
    if (!product) co_return co_await SendAnswer(compensation, nullptr);

    // A level may have begun while the server was answering.
    co_await Until(IsMainMenuFree);
    co_await ShowProductDialog("Message", *product, Bind(this, [=, this] { SendAnswer(compensation, product); }));
}

// Takes the compensation by value, since the coroutine reads it after the network wait, when the
// caller's own copy may be gone.
Task<> CompensationController::SendAnswer(CompensationData compensation, const Product* product) {
    CompensationResponse answer{.Id = compensation.Id, .Error = {}};
    if (!product) answer.Error = "There is no product with id : " + compensation.ProductId;
    const auto& profile = Service<IPlayerProfile>();
    const Response reply = co_await NetworkService::Compensation().SendCompensationResponse(answer, profile.PlayerId(),
                                                                                            profile.SessionToken());
    // Nothing is granted or removed on a failed reply: the entry stays in _pending and the chain
    // of dialogs stops here.
    if (!reply.IsSuccess()) co_return;

    // A second fetch may have shown the same one again; only the first answer counts.
    if (std::erase_if(_pending, [&](const CompensationData& owed) { return owed.Id == compensation.Id; }) == 0)
        co_return;
    // Entries sharing an Id were all removed together above, so they bring one grant between them.
    if (product) {
        Service<IShopManager>().ApplyProduct(*product);
        Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
    } else {
        Log::Info("Compensation product is null with id : {}", compensation.ProductId);
    }
    CheckCompensation();
}

}  // namespace yumbo
