/*
 * Hides a dog in a coloured bladder: the first hit pops it and shows the dog, and the next
 * collects the dog. Both hit paths, the blast of a colour group and a direct collect, go through
 * OnItemHit, which keeps the state in _isPopped.
 */
#include "items/collectables/Bladder.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

void Bladder::SetData(EColor colorType) {
    _subType = Checked(static_cast<int>(colorType), 1, COLOR_COUNT);
    _spriteRenderer->SetSprite(Sprites().GetBladderSprite(_subType));
    const std::span<const Sprite> dog = Sprites().GetDogSprites(_subType);
    // Copies only as many pictures as both sides have, so neither list is overrun.
    for (size_t i = 0; i < std::min(dog.size(), _dogSprites.size()); ++i) _dogSprites[i]->SetSprite(dog[i]);
    SetPopped(false);
}

void Bladder::SetPopped(bool isPopped) {
    _isPopped = isPopped;
    _spriteRenderer->SetEnabled(!isPopped);
    _dog->SetActive(isPopped);
}

// True when the dog is there to be collected.
bool Bladder::OnItemHit() {
    if (_isPopped) return true;
    SetPopped(true);
    SpawnEffect(kPopEffect).Require<ParticleSystem>().SetStartColor(Sprites().GetParticleColor(_subType));
    return false;
}

bool Bladder::IsBlastItem(ICellController&, EColor blasterColor, bool isFirstTime, const CellStack*) {
    // OnItemHit changes the state, so it stands last: a repeated call or another colour stops
    // before it and pops nothing.
    return isFirstTime && static_cast<int>(blasterColor) == _subType && OnItemHit();
}

bool Bladder::OnCollectItem(ICellController&, bool, Item*) {
    // The hit that pops the bladder returns false, so the item stays in play with its dog showing.
    if (!OnItemHit()) return false;
    DestroyItem(true, true);
    return true;
}

void Bladder::DestroyItem(bool isEmit, bool isCountAsObjective) {
    // Sent before the branch, because the flight returns early and would skip it.
    Events().BroadcastEvent(ETypeEvent::OnBladderCollect);
    if (isEmit && isCountAsObjective) return CollectAndFly();
    ReportWithoutFlight(isCountAsObjective);
    DisableSceneObject();
}

}  // namespace yumbo
