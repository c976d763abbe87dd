/*
 * Keeps the lives count and the countdown current, and sells a refill for coins. Entering
 * broadcasts StartTimerInGame; after that, each UpdateHeartTimer event rewrites the countdown and
 * reads the lives from the profile again. What follows a purchase, a lack of coins or a cancel
 * depends on whether the popup stands in a level or in the menu.
 */
#include "gameflow/popups/offers/OutOfLivesScreen.h"

#include "board/api/IInputManager.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/PopupNames.h"
#include "gameflow/api/ReportCurrency.h"
#include "gameflow/popups/LevelNames.h"
#include "gameflow/popups/common/ShopVisit.h"
#include "look/Text.h"
#include "menu/api/IMainMenuScroll.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void OutOfLivesScreen::Initialization() {
    Events().ListenToEvent(ETypeEvent::UpdateHeartTimer, Bind(this, &OutOfLivesScreen::SetHeartTime));
    // Until the first timer event arrives the countdown reads zero. This call also writes the
    // count and title, so the layout must exist by now.
    SetHeartTime(0, 0);
}

Task<> OutOfLivesScreen::OnEnter() {
    Events().BroadcastEvent(ETypeEvent::StartTimerInGame);
    ShowHeartCount();
    co_return;
}

void OutOfLivesScreen::CloseScreen() { Events().BroadcastEvent(ETypeEvent::StopTimerInGame); }

void OutOfLivesScreen::SetHeartTimer(const std::string& text) { _heartTimer->SetText(text); }

void OutOfLivesScreen::SetHeartTime(int minutes, int seconds) {
    // Both parts are padded to two digits: 4 minutes and 7 seconds give 04 and 07.
    _heartTimer->Set(look::Digits(fmt::format("{:02}  :  {:02}", minutes, seconds)));
    ShowHeartCount();
}

// The menu's lives counter opens this popup with lives left, too.
void OutOfLivesScreen::ShowHeartCount() {
    const uint32_t lives = Service<IPlayerProfile>().HeartCount();
    _countHeart->Set(look::Digits(lives));
    _title->Set(lives == 0 ? "OutOfLivesTitle" : "MoreLivesTitle");
}

void OutOfLivesScreen::OnRefillLives() {
    Close();
    BuyHeartByCoin();
}

void OutOfLivesScreen::BuyHeartByCoin() {
    // In the menu a player short of coins is sent to the shop page. In a level the shop opens with
    // a callback that brings this popup back.
    if (!CanAfford(kRefillPrice)) {
        if (!IsInGamePlay()) return MoveToShopPage();
        OpenGameShop(Bind(this, &OutOfLivesScreen::OpenThisScreen));
        return;
    }
    auto& profile = Service<IPlayerProfile>();
    profile.AddHeart(kRefillLives);
    profile.RemoveCoin(kRefillPrice);
    ReportCurrency("Coin", -kRefillPrice, "Convert", "Life");
    // In a level the refill leads on to the level-start popup, from which the level can be played
    // again.
    if (IsInGamePlay()) Screens().ShowAsync(LevelStartPopupName());
}

void OutOfLivesScreen::OpenThisScreen() { Screens().ShowAsync(SCREEN_OUT_OF_LIVE_GAMEPLAY); }

void OutOfLivesScreen::FreeLivesButton() {
    Close();
    Service<IMainMenuScroll>().MoveToContent(static_cast<int>(EMainMenuPanelTypes::Live));
}

void OutOfLivesScreen::OnCloseScreen() {
    PlaySound(EClipName::CloseClick);
    OnCancelButtonClick();
}

void OutOfLivesScreen::OnCancelButtonClick() {
    Close();
    // The quit goes out 0.3 seconds after Close is called, not along with it.
    if (IsInGamePlay())
        Tasks().StartDelayTask(Bind(this, [] { Inputs().BroadcastInput(EInputEvent::QuitGamePlayClick); }), 0.3);
}

}  // namespace yumbo
