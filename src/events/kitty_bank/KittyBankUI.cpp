/*
 * Keeps the home page button in step with the bank and opens its screens. Bank updates and
 * purchases lead to UpdateUI, which repaints the count, the badge and the animation. After a win
 * ShowPopup runs the coin screen and hands its callback on, so whoever waits for it continues when
 * that screen closes.
 */
#include "events/kitty_bank/KittyBankUI.h"

#include "engine/anim/Animator.h"
#include "events/kitty_bank/KittyBankGamePlayScreen.h"
#include "events/kitty_bank/KittyBankScreen.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "look/Text.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

void KittyBankUI::AddListeners() {
    GameEventUI::AddListeners();
    Events().ListenToEvent(ETypeEvent::OnKittyBankUpdate, Bind(this, &KittyBankUI::UpdateUI));
    Events().ListenToEvent(ETypeEvent::OnKittyBankUpdate, Bind(this, &KittyBankUI::CheckActivateStatus));
    Controller().RegisterOnPurchased(Bind(this, &KittyBankUI::UpdateUI));
}

void KittyBankUI::OnEnable() {
    GameEventUI::OnEnable();
    // RepaintCoinCollectedUI starts a clip only when the fullness changes, so a widget enabled
    // again while full has to restart the jiggle here.
    if (_isShownFull) _parts.animator->Play("Full");
}

void KittyBankUI::UpdateUI() {
    ShowWindow();
    RepaintCoinCollectedUI();
}

void KittyBankUI::RepaintCoinCollectedUI() {
    const int coins = Controller().Progress().CoinCollected;
    const bool isFull = Controller().IsStorageFulled();
    // With 0 coins the plate reads "Empty", with 120 in a larger bank it shows the coin and 120,
    // and at the limit it reads "Full".
    const bool showsCount = coins > 0 && !isFull;
    _coinImage->SetActive(showsCount);
    _coinCountText->Set(showsCount ? look::Digits(coins) : look::Words(isFull ? "Full" : "Empty"));
    _parts.badge->SetActive(isFull);
    // Stores the new state and compares it with the old one, so repeated updates of a full bank do
    // not restart the clip.
    if (std::exchange(_isShownFull, isFull) != isFull) _parts.animator->Play(isFull ? "Full" : "Idle");
}

void KittyBankUI::OnClickButton() {
    Controller().Report(&IFAnalytics::KB_ButtonClick);
    Screens().ShowAsync(KittyBankScreen::SCREEN_NAME);
}

void KittyBankUI::ShowPopup(Callback<> doneCallBack) {
    // With nothing to show, the callback runs at once; otherwise the caller would wait for a
    // screen that does not open.
    if (!Controller().ShowPopup()) return doneCallBack();
    ShowCoinScreen(doneCallBack);
    Events().BroadcastEvent(ETypeEvent::OnKittyBankUpdate);
}

Task<> KittyBankUI::ShowCoinScreen(Callback<> doneCallBack) {
    const auto screen = co_await Screens().ShowAsync<GameEventScreen>(KittyBankGamePlayScreen::SCREEN_NAME);
    screen->CallWhenClosed(doneCallBack);
}

}  // namespace yumbo
