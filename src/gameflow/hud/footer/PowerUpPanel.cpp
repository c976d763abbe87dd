/*
 * Ties the footer's slots to the level's events and to the player's profile. Loading a level fills
 * the slots, a selection raises one of them onto the black panel, and execution, cancelling or
 * quitting lowers it again. _selectedPower holds the one raised slot, or nothing, and each path
 * that ends a selection goes through DisableActivePowerUp. Counts are read back from the profile
 * after a change, never worked out here.
 */
#include "gameflow/hud/footer/PowerUpPanel.h"

#include "board/api/IInputManager.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/PopupNames.h"
#include "gameflow/api/ReportCurrency.h"
#include "gameflow/canvas/BlackPanel.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/hud/PowerUpTexts.h"
#include "gameflow/hud/footer/PowerUpBound.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

int Owned(EPowerUpType type) { return Service<IPlayerProfile>().GetPowerUpCount(type); }

}  // namespace

void PowerUpPanel::Initialization() {
    Inputs().ListenToInput(EInputEvent::PowerUpCancelClick, Bind(this, &PowerUpPanel::ResetPowerUp));
    Inputs().ListenToInput(EInputEvent::OnBackButtonClick, Bind(this, &PowerUpPanel::OnCancle));
    Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, Bind(this, &PowerUpPanel::InitialPowerUpPanel));
    // A raised slot hangs under the black panel, so hiding this node alone would leave it there;
    // it is lowered as well.
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, [this] {
                               DisableActivePowerUp();
                               GetNode().SetActive(false);
                           }));
    Events().ListenToEvent(ETypeEvent::OnPowerUpSelected, Bind(this, &PowerUpPanel::OnPowerUpSelected));
    Events().ListenToEvent(ETypeEvent::OnPowerUpExecute, Bind(this, &PowerUpPanel::OnPowerUpExecute));
    Events().ListenToEvent(ETypeEvent::AddPowerUp, Bind(this, &PowerUpPanel::IncreasePowerUp));
    Events().ListenToEvent(ETypeEvent::RefreshPowerUp, Bind(this, &PowerUpPanel::RefreshPowerUp));
    GetNode().SetActive(false);
}

// Must be called before a power-up is selected or the back key is answered, since both use the
// panel without a check.
void PowerUpPanel::SetBlackPanel(BlackPanel& blackPanel) { _blackPanel = blackPanel; }

// Relies on the slots standing in enum order; a type beyond the last slot makes at() throw.
PowerUpBound& PowerUpPanel::operator[](EPowerUpType type) const { return *_powerUpBound.at(static_cast<size_t>(type)); }

void PowerUpPanel::InitialPowerUpPanel() {
    GetNode().SetActive(true);
    for (const auto& slot : _powerUpBound) {
        if (Service<IPlayerProfile>().PowerUpLockState(static_cast<int>(slot->TypePowerup()))) {
            slot->ShowLocked();
        } else {
            slot->ShowUnlocked(Owned(slot->TypePowerup()));
        }
    }
}

void PowerUpPanel::HilightPowerUp(EPowerUpType type, Node& parent) {
    // Lowers the former slot first. Once _selectedPower is overwritten, nothing would remember to
    // bring that one back.
    DisableActivePowerUp();
    _selectedPower = type;
    PowerUpBound& slot = (*this)[type];
    slot.Raise(parent);
    PutBack(*_highLightParticle, slot.GetNode());
    // As first sibling, the glow is drawn behind the rest of the slot.
    _highLightParticle->SetAsFirstSibling();
    SetPowerUpHilightActive(true);
}

void PowerUpPanel::SetPowerUpHilightActive(bool active) { _highLightParticle->SetActive(active); }

// May be called with nothing raised. The exchange empties _selectedPower as it reads it, so a
// second call stops at the check.
void PowerUpPanel::DisableActivePowerUp() {
    if (!_selectedPower) return;
    (*this)[*std::exchange(_selectedPower, std::nullopt)].Lower();
    SetPowerUpHilightActive(false);
}

void PowerUpPanel::OnPowerUpSelected(EPowerUpType type) { HilightPowerUp(type, _blackPanel->GetNode()); }

void PowerUpPanel::OnPowerUpExecute(EPowerUpType type) {
    // The profile is lowered before Owned reads it: with 3 left the label becomes 2, and with 1
    // left it becomes the plus.
    Service<IPlayerProfile>().DeacreasePowerUpCount(type);
    (*this)[type].SetCount(Owned(type));
    DisableActivePowerUp();
    ReportCurrency(TextsOf(type).id, -1, "GamePlay", "Powerup");
}

void PowerUpPanel::IncreasePowerUp(EPowerUpType type) {
    Service<IPlayerProfile>().AddPowerUpCount(kHelpersPerPurchase, type);
    (*this)[type].SetCount(Owned(type));
    // Sent last, so that listeners find the new count already in the profile.
    Events().BroadcastEvent(ETypeEvent::OnGameDataChange);
}

// A negative index stands for all slots; an index of 2 touches only the slot whose type has the
// value 2.
void PowerUpPanel::RefreshPowerUp(int index) {
    for (const auto& slot : _powerUpBound) {
        const EPowerUpType type = slot->TypePowerup();
        if ((index < 0 || index == static_cast<int>(type)) && Owned(type) > 0) slot->SetCount(Owned(type));
    }
}

void PowerUpPanel::OnCancle() {
    if (_selectedPower) {
        // Passes a copy of the type, because this panel listens to the same input and empties
        // _selectedPower in answer to it.
        Inputs().BroadcastInput(EInputEvent::PowerUpCancelClick, EPowerUpType(*_selectedPower));
    } else if (!_blackPanel->IsActive()) {
        Screens().ShowAsync(QUIT_GAMEPLAY_SCREEN);
        PlaySound(EClipName::ButtonClick);
    }
}

}  // namespace yumbo
