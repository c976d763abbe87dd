/*
 * Drives one boost tile. A tap switches the boost on or off and passes the choice to
 * ILevelManager; if none are left, it closes the popup and opens the purchase screen.
 * Initialization has to come first, as it stores the callback that OnSelect runs and subscribes
 * the count to changes.
 */
#include "gameflow/popups/start/PlayScreenBoostSelection.h"

#include "board/api/ILevelManager.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/popups/offers/BuyPowerUpScreen.h"
#include "look/Text.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

void PlayScreenBoostSelection::Initialization(Callback<> onTryToBuy) {
    _tryToBuyAction = std::move(onTryToBuy);
    Events().ListenToEvent(ETypeEvent::OnBoostCountChange, Bind(this, &PlayScreenBoostSelection::UpdateBoostCountText));
}

void PlayScreenBoostSelection::SetData() {
    if (Service<IPlayerProfile>().IsBoostsLock()) return SetLockBoostState();
    _selectButton->SetInteractable(true);
    // Also hides the locked look, which undoes an earlier SetLockBoostState, and clears the boost
    // in the level manager.
    SetSelected(false);
    UpdateBoostCountText();
}

void PlayScreenBoostSelection::SetLockBoostState() {
    _selectButton->SetInteractable(false);
    _lockedLook->SetActive(true);
    _selectedLook->SetActive(false);
    _deselectedLook->SetActive(false);
}

void PlayScreenBoostSelection::SetSelected(bool selected) {
    _isSelected = selected;
    _lockedLook->SetActive(false);
    _selectedLook->SetActive(selected);
    _deselectedLook->SetActive(!selected);
    Service<ILevelManager>().SetBoost(_boostType, selected);
}

void PlayScreenBoostSelection::UpdateBoostCountText() {
    _boostCount->Set(look::Digits(Service<IPlayerProfile>().GetBoostCount(_boostType)));
}

void PlayScreenBoostSelection::OnBoostButtonClick() {
    // Switching off needs no stock, so the count is checked only on the way to selecting.
    if (_isSelected) return SetSelected(false);
    OnSelect();
}

Task<> PlayScreenBoostSelection::OnSelect() {
    if (Service<IPlayerProfile>().BoostCount(_boostType) > 0) {
        SetSelected(true);
        co_return;
    }
    const auto closing = GetNode().GetInParent<FUIElement>()->Close();
    // Taken once closing has begun but before waiting for it, so that a screen opened in the
    // meantime shows up as a difference below.
    const auto screensBelow = Screens().OpenScreens();
    // If Close reports false, no offer follows.
    if (!co_await closing) co_return;
    co_await Seconds(0.1);
    // The player has moved on meanwhile. The offer would bring this popup back a second time, even over the level.
    if (Screens().OpenScreens() != screensBelow) co_return;
    // Runs only now that the offer is certain. Called earlier, it would keep the old choices for
    // the next entry even when no purchase screen had opened.
    _tryToBuyAction();
    const auto offer = co_await Screens().ShowAsync<BuyPowerUpScreen>(BuyPowerUpScreen::ScreenName);
    offer->InitForBoost(_boostType, Service<ISpriteDataBase>().GetBoostSprite(_boostType));
}

}  // namespace yumbo
