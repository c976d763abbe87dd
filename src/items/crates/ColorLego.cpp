/*
 * Gives a layered crate a colour that decides its picture, which groups hit it and the tint of its
 * splinters.
 */
#include "items/crates/ColorLego.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

void ColorLego::SetData(int pieceCount, EColor color) {
    // Stored first, because the picture below is looked up by the stored colour.
    _legoColor = static_cast<EColor>(Checked(static_cast<int>(color), 1, COLOR_COUNT));
    _spriteRenderer->SetSprite(Sprites().GetCookiesSprite(_legoColor));
    SetPieceCount(pieceCount);
}

void ColorLego::CreateParticle() const {
    auto& splinters = SpawnEffect(COLOR_COOKIE_PARTICLE_NAME).Require<ParticleSystem>();
    // The pooled splinters serve all colours, so each spawn has to set the tint anew.
    splinters.SetStartColorWithChildren(Sprites().GetCookiesmaterial(_legoColor));
}

}  // namespace yumbo
