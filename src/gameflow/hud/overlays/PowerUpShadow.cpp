/*
 * Runs a button that is good for one press each time it is shown. ShowPowerUpShadow sets the icon,
 * callback and place, and a delayed task brings the button into view. A press hides it and then
 * calls the callback, with the interactable flag marking whether a press still counts.
 */
#include "gameflow/hud/overlays/PowerUpShadow.h"

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"

namespace yumbo {
namespace {

// Seconds from the press to the callback.
constexpr float ACTION_DELAY = 0.06f;

}  // namespace

void PowerUpShadow::ShowPowerUpShadow(Callback<> onClick, const Sprite& icon, Vec2 position, float delay) {
    _powerUpImage->SetSprite(icon);
    _onClick = std::move(onClick);
    _powerUpButton->GetNode().SetPosition(position);
    _powerUpButton->SetInteractable(true);
    Tasks().StartDelayTask(Bind(this, [this] { _powerUpButton->GetNode().SetActive(true); }), delay);
}

void PowerUpShadow::Update() {
    if (_powerUpButton->Interactable() && Input::KeyDown(Key::Back)) OnButtonClick();
}

void PowerUpShadow::OnButtonClick() {
    PlaySound(EClipName::ButtonClick);
    // Cleared before the wait, so a second press within it cannot run the callback twice.
    _powerUpButton->SetInteractable(false);
    Tasks().StartDelayTask(Bind(this,
                                [this] {
                                    _powerUpButton->GetNode().SetActive(false);
                                    _onClick();
                                }),
                           ACTION_DELAY);
}

}  // namespace yumbo
