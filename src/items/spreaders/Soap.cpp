/*
 * Lays bubbles around a broken soap, then plays out and reports its end; Spreader::Break calls
 * SpreadFrom first and DestroyItem after it.
 */
#include "items/spreaders/Soap.h"

#include "board/api/IGridManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

constexpr float kBubbleDelay = 0.1f;

}  // namespace

void Soap::SpreadFrom(ICellController& cell) {
    std::vector<GridIndex> bubblePack;
    // Cells that refuse a bubble are left out: if two of nine refuse, the pack holds seven.
    for (const ICellController* around : Grid().GetCellsAround(cell, 1))
        if (around->CanPutBubble()) bubblePack.push_back(around->Index());
    Visuals().CreateBubbles(bubblePack, cell.Position(), {}, true);
    Visuals().StartMoveBubbleItems(kBubbleDelay);
}

void Soap::DestroyItem(bool isEmit, bool isCountAsObjective) {
    PlaySound(EClipName::WasherGenerate);
    if (isEmit) SpawnEffect(PARTICLE_SOAP_NAME);
    Events().BroadcastEvent(ETypeEvent::OnSoapCollect);
    ReportWithoutFlight(isCountAsObjective);
    DisableSceneObject();
}

}  // namespace yumbo
