/*
 * Shows, hides and shakes the footer and passes calls on to the power-up panel and the option
 * panel. _isHide guards the slides, so repeated calls do not restart a clip. It is separate from
 * the background's active state, which follows the loading and quitting of a level.
 */
#include "gameflow/hud/footer/GameplayFooterBar.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "gameflow/hud/footer/GameOptionPanel.h"
#include "gameflow/hud/footer/PowerUpBound.h"
#include "gameflow/hud/footer/PowerUpPanel.h"

namespace yumbo {

void GameplayFooterBar::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnGamePlayLoaded, Bind(this, [this] {
                               // Switched on before the slide. Show() plays nothing if the bar was
                               // not hidden, and the bar then just appears in place.
                               _background->SetActive(true);
                               Show();
                           }));
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, [this] { _background->SetActive(false); }));
    Events().ListenToEvent(ETypeEvent::ShakeTheCamera, Bind(this, [this] { _animation->Play(kShakeClip); }));
    _background->SetActive(false);
    _powerUpPanel->Initialization();
    _gameOptionPanel->Initialization();
}

void GameplayFooterBar::SetBlackPanels(BlackPanel& foreground, BlackPanel& background) {
    // Power-ups dim with the background panel, the options with the foreground one.
    _powerUpPanel->SetBlackPanel(background);
    _gameOptionPanel->SetBlackPanel(foreground);
}

void GameplayFooterBar::Show() {
    if (std::exchange(_isHide, false)) _animation->Play(DOWN_BAR_IN_ANIMATION);
}

void GameplayFooterBar::Hide() {
    if (std::exchange(_isHide, true)) return;
    // A power-up still active would otherwise stay so with its slot out of sight.
    _powerUpPanel->DisableActivePowerUp();
    _animation->Play(DOWN_BAR_OUT_ANIMATION);
}

void GameplayFooterBar::DisablePanel() {
    if (std::exchange(_isHide, true)) return;
    _powerUpPanel->DisableActivePowerUp();
    // The start of the way-out clip is the bar at rest, so nothing is seen sliding. _isHide stays
    // true, which makes the next Show() play the way in.
    _animation->Sample(DOWN_BAR_OUT_ANIMATION, 0);
    _gameOptionPanel->DisablePanel();
}

bool GameplayFooterBar::IsOptionPanelOpen() const { return _gameOptionPanel->IsEnabled(); }

Vec2 GameplayFooterBar::PowerUpArrowPosition(EPowerUpType type) const {
    // Half a unit above the slot's position.
    return (*_powerUpPanel)[type].Position() + Vec2{0, 0.5f};
}

void GameplayFooterBar::SetPowerUpOnBlackPanel(EPowerUpType type, Node& parent) {
    _powerUpPanel->HilightPowerUp(type, parent);
}

void GameplayFooterBar::SetPowerUpHilight(bool active) { _powerUpPanel->SetPowerUpHilightActive(active); }

}  // namespace yumbo
