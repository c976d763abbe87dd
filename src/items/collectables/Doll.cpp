/*
 * Shows the picture of one doll type; a forced collection goes through DestroyItem, which reports
 * the doll, broadcasts OnDollCollect and then disables it.
 */
#include "items/collectables/Doll.h"

namespace yumbo {

void Doll::SetDoll(EDollsType dollType) {
    _dollType = static_cast<EDollsType>(Checked(static_cast<int>(dollType), 1, static_cast<int>(EDollsType::Type9)));
    ShowItemSprite(SubType());
}

bool Doll::ForceCollect(ICellController&, bool isEmit) {
    DestroyItem(isEmit, true);
    return true;
}

void Doll::DestroyItem(bool, bool isCountAsObjective) {
    // The caller's isEmit is ignored: the report gets true either way.
    ReportCollected(true, isCountAsObjective);
    Events().BroadcastEvent(ETypeEvent::OnDollCollect);
    DisableSceneObject();
}

}  // namespace yumbo
