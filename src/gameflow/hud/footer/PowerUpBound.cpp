/*
 * Shows one power-up slot as locked, counted or raised, and turns a tap into an input event. It
 * keeps no count of its own: the caller hands in each number. Locking swaps the looks and the
 * button together, while raising only moves the node and hides the badge.
 */
#include "gameflow/hud/footer/PowerUpBound.h"

#include "board/api/IInputManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameflow/canvas/Widgets.h"
#include "look/Text.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

Vec2 PowerUpBound::Position() const { return ui::RectOf(GetNode()).WorldCenter(); }

void PowerUpBound::ShowLocked() { SetLocked(true); }

void PowerUpBound::ShowUnlocked(int count) {
    SetLocked(false);
    _iconSprite->SetSprite(Service<ISpriteDataBase>().GetPowerUpSprite(_powerUpType));
    SetCount(count);
}

void PowerUpBound::SetLocked(bool locked) {
    _lockedLook->SetActive(locked);
    _backgroundSprite->SetActive(!locked);
    _powerUpButton->SetInteractable(!locked);
}

// Zero and negative counts both read as the plus; 3 reads "3".
void PowerUpBound::SetCount(int count) { _countLabel->Set(count > 0 ? look::Digits(count) : look::Shown("+")); }

// Only the badge is hidden, so a count set while the slot is raised shows once Lower brings the
// badge back.
void PowerUpBound::Raise(Node& parent) {
    LiftOnto(GetNode(), parent);
    _countBadge->SetActive(false);
}

void PowerUpBound::Lower() {
    PutBack(GetNode(), *_home);
    _countBadge->SetActive(true);
}

void PowerUpBound::OnClick() { Inputs().BroadcastInput(EInputEvent::PowerUpClick, _powerUpType); }

}  // namespace yumbo
