/*
 * Keeps the banner in step with the chosen power-up: a selection fills it in and slides it in, and
 * using or cancelling the power-up slides it out. _isShow records which way it last went, so
 * neither clip is started twice in a row.
 */
#include "gameflow/hud/overlays/PowerUpStatement.h"

#include "board/api/IInputManager.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "framework/events/IEventManager.h"
#include "gameflow/hud/PowerUpTexts.h"
#include "look/Text.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

void PowerUpStatement::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnPowerUpSelected, Bind(this, &PowerUpStatement::SetStatement));
    Events().ListenToEvent(ETypeEvent::OnPowerUpExecute, Bind(this, &PowerUpStatement::ResetPowerUp));
    Inputs().ListenToInput(EInputEvent::PowerUpCancelClick, Bind(this, &PowerUpStatement::ResetPowerUp));
    GetNode().SetActive(false);
}

void PowerUpStatement::SetStatement(EPowerUpType type) {
    _powerUpImage->SetSprite(Service<ISpriteDataBase>().GetPowerUpSprite(type));
    _powerUpTitleText->Set(TextsOf(type).nameKey);
    _powerUpDescriptionText->Set(TextsOf(type).descriptionKey);
    Show();
}

void PowerUpStatement::Show() {
    // Choosing another power-up while the banner is up changes only its picture and texts, without
    // sliding in again.
    if (std::exchange(_isShow, true)) return;
    // Needed before each Play, because Initialization and the out clip both leave the node
    // switched off.
    GetNode().SetActive(true);
    _animation->Play(STATEMENT_IN_ANIMATION_KEY);
}

void PowerUpStatement::Hide() {
    if (std::exchange(_isShow, false)) _animation->Play(STATEMENT_OUT_ANIMATION_KEY);
}

}  // namespace yumbo
