/*
 * Gives a jar its colour, which picks its picture, the groups that hit it and the sweets it
 * spills.
 */
#include "items/breakables/CandyJar.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

void CandyJar::SetData(EColor color) {
    _candyJarColor = static_cast<EColor>(Checked(static_cast<int>(color), 1, COLOR_COUNT));
    // SubType reads the colour field, so the field is set first.
    ShowItemSprite(SubType());
}

void CandyJar::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) {
        CreateParticle();
        PlaySound(EClipName::CandyJarBlast);
    }
    ReportCollected(isEmit, isCountAsObjective);
    Events().BroadcastEvent(ETypeEvent::OnCandyJarCollect);
    DisableSceneObject();
}

void CandyJar::CreateParticle() const {
    ParticleSettings& pieces = SpawnEffect(PARTICLE_NAME).Require<ParticleSystem>().Settings();
    // Set at every break, since a reused effect may still hold the sweets of another jar's colour.
    pieces.sprites.front() = Sprites().GetCandyParticleSprite(_candyJarColor);
}

}  // namespace yumbo
