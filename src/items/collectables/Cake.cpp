/*
 * Gives a cake its fixed picture, and disables it on forced collection without reporting a goal.
 */
#include "items/collectables/Cake.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "presentation/api/EDollsType.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

void Cake::SetData() {
    // CakePocket hides the cake it packs at opacity 0, so a reused cake has to be made visible
    // again.
    GetNode().SetOpacity(1);
    _spriteRenderer->SetSprite(Sprites().GetDollSprite(EDollsType::Type1));
}

bool Cake::ForceCollect(ICellController&, bool) {
    DisableSceneObject();
    return true;
}

}  // namespace yumbo
