/*
 * Breaks the cage on one hit, and keeps the caged item drawn beneath the bars until then.
 */
#include "items/overlays/Prison.h"

#include "gameflow/api/IAudioManager.h"

namespace yumbo {

// The inside item wins over the fill item; with neither the result is null, which callers check.
Item* Prison::CagedItem() const {
    return _parentCell->InsideItem() ? _parentCell->InsideItem() : _parentCell->FillItem();
}

void Prison::SetSortLayer(int yIndex) {
    BoardItem::SetSortLayer(yIndex);
    if (Item* caged = CagedItem()) caged->SetLowerSortLayer(SortingOrder() - 1);
}

bool Prison::OnCollectItem(ICellController&, bool isEmit, Item*) {
    PlaySound(EClipName::PrisonBlast);
    DestroyItem(isEmit, true);
    return true;
}

void Prison::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) SpawnEffect(PARTICLE_PRISON_NAME);
    ReportCollected(isEmit, isCountAsObjective);
    // Undoes the lowered order, which the freed item would otherwise keep.
    if (Item* caged = CagedItem()) caged->SetSortLayer(_parentCell->Index().y);
    DisableSceneObject();
}

}  // namespace yumbo
