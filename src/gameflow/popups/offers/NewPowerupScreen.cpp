/*
 * Fills the announcement with the unlocked power-up's name, description and sprite, and plays its
 * sound on entry. The texts and the sprite come from Init alone, so the opener has to call it.
 */
#include "gameflow/popups/offers/NewPowerupScreen.h"

#include "engine/ui/Image.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/hud/PowerUpTexts.h"
#include "look/Text.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

void NewPowerupScreen::Init(EPowerUpType type) {
    _powerUpTitle->Set(TextsOf(type).nameKey);
    _powerUpDescription->Set(TextsOf(type).descriptionKey);
    _powerUpSprite->SetSprite(Service<ISpriteDataBase>().GetPowerUpSprite(type));
}

Task<> NewPowerupScreen::OnEnter() {
    PlaySound(EClipName::NewPowerUp);
    co_return;
}

}  // namespace yumbo
