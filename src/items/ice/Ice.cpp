/*
 * Runs the life of one ice block: a hit plays the break, reports it for the goal, and tells the
 * IceField both that ice was broken and that the cell has left its group.
 */
#include "items/ice/Ice.h"

#include "board/item/IceField.h"
#include "engine/core/Local.h"
#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"

namespace yumbo {

EExcuteResult Ice::Execute(ICellController*) {
    ShakeInvalid();
    return EExcuteResult::Match;
}

bool Ice::OnCollectItem(ICellController&, bool isEmit, Item*) {
    DestroyItem(isEmit, true);
    Local<IceField>().RemoveFromIceGroup(*_parentCell);
    return true;
}

void Ice::DestroyItem(bool isEmit, bool) {
    // An ice block already switched off stops here, so a second hit does not report it twice.
    if (!GetNode().ActiveSelf()) return;
    if (isEmit) {
        PlaySound(EClipName::IceBlast);
        SpawnEffect(PARTICLE_ICE_NAME);
    }
    ReportWithoutFlight(true);
    Local<IceField>().IgnoreIceGeneration();
    DisableSceneObject();
}

}  // namespace yumbo
