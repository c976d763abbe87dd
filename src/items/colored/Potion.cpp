/*
 * Fills and breaks a flask, with `_color` as its whole state: None means empty. An empty flask
 * takes the colour of the blast that hits it, or one drawn from the level when it is hit directly,
 * and answers false so that it stays. Once it has a colour, a matching blast is accepted, and
 * OnCollectItem destroys it.
 */
#include "items/colored/Potion.h"

#include "board/api/EItemType.h"
#include "board/api/ILevelManager.h"
#include "board/data/RandomGroupData.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/particles/PotionParticleHandler.h"

namespace yumbo {

void Potion::ResetData() {
    _color = EColor::None;
    // The sprites keep their last colour. This clip hides liquid and stopper until ChangeColor has
    // set new ones.
    _animation->Play(POTION_DEFAULT_STATE_ANIMATION);
}

bool Potion::IsBlastItem(ICellController&, EColor blasterColor, bool isFirstTime, const CellStack*) {
    // Without this, a repeated call with the same colour would match the colour just filled in and
    // accept the flask at once.
    if (!isFirstTime) return false;
    if (_color != EColor::None) return blasterColor == _color;
    ChangeColor(blasterColor);
    return false;
}

bool Potion::OnCollectItem(ICellController&, bool isEmit, Item*) {
    if (_color == EColor::None) {
        // A direct hit brings no colour of its own, so the level supplies one.
        ChangeColor(DrawColorOfLevel());
        return false;
    }
    DestroyItem(isEmit, true);
    return true;
}

EColor Potion::DrawColorOfLevel() {
    // A cube from the level's first group gives its colour. Failing that, any colour is drawn with
    // equal chance; an entry of None does so silently, another kind with a warning.
    const ItemData entry = Level().GetHeadRandomGroup().GetRandomBeadItem();
    if (entry.ItemType() == EItemType::Bead) return static_cast<EColor>(entry.ItemSubType());
    if (entry.ItemType() != EItemType::None) Log::Warning("A potion found no cube in the level's first group");
    return static_cast<EColor>(Random::Range(1, COLOR_COUNT + 1));
}

void Potion::ChangeColor(EColor color) {
    _color = color;
    _potionColoredSprite->SetSprite(Sprites().GetPotionSprite(color));
    _potionHeadColoredSprite->SetSprite(Sprites().GetPotionHeadSprite(color));
    _animation->Play(POTION_CHANGE_COLOR_ANIMATION);
    _blastParticle->SetStartColor(Sprites().GetParticleColor(static_cast<int>(color)));
    // Neither particle system plays on enable, so both are started here. The splash gets its
    // colour first.
    _blastParticle->Play();
    _bubbleParticle->Play();
}

void Potion::PlayElasticAnimation() {
    _animation->Play(_color == EColor::None ? POTION_EMPTY_SHAKE_ANIMATION : POTION_COLORED_SHAKE_ANIMATION);
}

void Potion::DestroyItem(bool isEmit, bool isCountAsObjective) {
    // An empty flask has no colour to pick the particle sprite by, so it goes without the effect
    // but is still reported.
    if (isEmit && _color != EColor::None)
        SpawnEffect(POTION_DESTROY_PARTICLE)
            .Require<PotionParticleHandler>()
            .Init(Sprites().GetPotionParticleSprite(_color));
    ReportWithoutFlight(isCountAsObjective);
    DisableSceneObject();
}

}  // namespace yumbo
