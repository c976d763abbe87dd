/*
 * Shows the bank's fill, price and remaining time, and sells its contents once it is full. The
 * controller holds the state: SetupUI reads everything from it again on entry, on each bank update
 * and when the timer ends, while timer ticks rewrite the time text alone. The tutorial screen at
 * the end only plays its clip and lets that clip lock and unlock the tap.
 */
#include "events/kitty_bank/KittyBankScreen.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "events/kitty_bank/KittyBankGameEventController.h"
#include "events/view/EventPurchase.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "look/Skin.h"
#include "look/Text.h"
#include "menu/api/IMainMenuManagement.h"
#include "player/api/Localized.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

void KittyBankScreen::Initialization() {
    LeaveByClip(NAME_ANIMATION);
    // Has to come before the subscriptions below and before OnEnter, which use the controller
    // without checking it.
    _controller = KittyBankGameEventController::Find();
    _controller->OnTimerTick().Add(Bind(this, &KittyBankScreen::ShowRemainTime));
    // The end of a timer can change what is on offer, so the whole screen is set up again, and it
    // closes if the event is no longer available.
    _controller->OnTimerDone().Add(Bind(this, &KittyBankScreen::SetupUI));
    Events().ListenToEvent(ETypeEvent::OnKittyBankUpdate, Bind(this, &KittyBankScreen::SetupUI));
}

Task<> KittyBankScreen::OnEnter() {
    SetupUI();
    _controller->Report(&IFAnalytics::KB_PopUpVisit);
    co_return;
}

// Safe to call repeatedly, since it sets every value afresh and adds no listeners.
void KittyBankScreen::SetupUI() {
    if (!_controller->IsAvailable()) return void(Close());

    const KittyBankData& bank = _controller->Definition();
    const int coins = _controller->Progress().CoinCollected;
    const bool isFull = _controller->IsStorageFulled();
    _bankImage->SetSprite(isFull ? "kitty_bank/kitty_yellow" : "kitty_bank/kitty_pink");
    _slider->SetRange(0, static_cast<float>(bank.MaxStorage));
    _slider->SetValue(static_cast<float>(coins));
    _coinCountText->Set(look::Digits(coins));
    _buyText->Set(PriceWords(" ", GroupedPrice(bank.Product.Price)));
    // The muted button still takes taps: OnBuyButton answers them with a notice that the bank is
    // not full.
    _buySkin->SetTone(isFull ? look::Primary : look::Muted);
    const bool isPreview = _controller->IsPreviewTime(DateTime::UtcNow());
    ShowRemainTime(isPreview ? Localized("NotStartedYet") : _controller->CountdownText());
}

void KittyBankScreen::ShowRemainTime(const std::string& text) { _remainTimeText->SetText(text); }

void KittyBankScreen::OnCloseButton() {
    _controller->Report(&IFAnalytics::KB_CloseButtonClick);
    Close();
}

void KittyBankScreen::OnTutorialButton() {
    _controller->Report(&IFAnalytics::KB_TutorialClick);
    Screens().ShowAsync(KittyBankTutorialScreen::SCREEN_NAME);
}

// The click is reported before the fullness check, so taps on a bank that is not full are counted
// too.
Task<> KittyBankScreen::OnBuyButton() {
    _controller->Report(&IFAnalytics::KB_PurchaseClick);
    if (!_controller->IsStorageFulled()) {
        Service<IMainMenuManagement>().PopUpNotification(Localized("YourKittyBankIsNotFull"), MessagePopUpPlace::Mid);
        co_return;
    }
    co_await PurchaseEvent();
    // Reached whatever the outcome of PurchaseEvent, so the screen also closes when that returned
    // early.
    co_await Close();
}

Task<> KittyBankScreen::PurchaseEvent() {
    // The time is checked again here because the screen may have stayed open past the end of the
    // event. RequireStore is asked only if the event has not expired.
    if (_controller->IsExpiredTime(DateTime::UtcNow()) || !RequireStore()) co_return;
    co_await PurchaseBehindWaitScreen(_controller->Definition().Product.Id, "KittyBank");
}

Task<> KittyBankTutorialScreen::OnEnter() {
    GetNode().Require<Animation>().Play("Show");
    co_return;
}

// Takes an int because the clip's events pass 0 or 1.
void KittyBankTutorialScreen::SetTapButtonState(int state) { _tapButton->SetInteractable(state != 0); }

}  // namespace yumbo
