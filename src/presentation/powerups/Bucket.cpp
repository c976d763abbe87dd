/*
 * Finds the cubes that match the tapped one, brings a mixer up from below the screen, sends the
 * cubes into it and scores them at the end. Execute builds the list and hands the mixer two
 * callbacks: StartMoveAllToyToMidPosition for the open lid and EndMoveAllToy for the finish. The
 * list, count and score position wait in fields between those calls.
 */
#include "presentation/powerups/Bucket.h"

#include <ranges>

#include "board/api/EItemType.h"
#include "board/api/IGridManager.h"
#include "board/api/IScoreManager.h"
#include "board/cubes/Bead.h"
#include "engine/core/Log.h"
#include "framework/events/IEventManager.h"
#include "framework/pools/IObjectsPool.h"
#include "gameflow/api/IGameHUD.h"
#include "presentation/api/IVisualManager.h"
#include "presentation/powerups/MixerObject.h"

namespace yumbo {
namespace {

constexpr int kGatheredOrder = 200;

}  // namespace

void Bucket::Execute(ICellController& cell) {
    Events().BroadcastEvent(ETypeEvent::StartCollectItems);
    const Bead* bead = cell.BeadInside();
    // Without a cube inside, the top item gets its own Execute and no use is spent.
    if (!bead) {
        Hud().SetUnlockInput();
        if (Item* item = cell.LastItem()) item->Execute(nullptr);
        return;
    }

    Spend(EPowerUpType::Mixer);
    _aroundCell = Grid().SearchForItem(cell, {EItemType::Bead, static_cast<int>(bead->ItemColor())});
    // Counted before the pop: 5 entries score as 5 while 4 are left to gather. The search must
    // return at least one.
    _itemCounter = static_cast<int>(_aroundCell.size());
    _aroundCell.pop_back();
    _point0 = cell.LastItem()->Position();
    HoldBackIce();

    _mixerobject = Pools().GetObject<MixerObject>(MixerObject::kPoolName);
    if (!_mixerobject) {
        Log::Warning("Not Exist MIXEROBJECT in pooling");
        return EndMoveAllToy();
    }
    _mixerobject->SetValues({_point0.x, VisitingTool::kBelowScreen}, _point0,
                            Bind(this, &Bucket::StartMoveAllToyToMidPosition), Bind(this, &Bucket::EndMoveAllToy),
                            bead->ItemColor());
    Hud().SetLockInput();
}

void Bucket::StartMoveAllToyToMidPosition() {
    // The mixer waits for this call; without it neither the mixing nor EndMoveAllToy would follow,
    // and input would stay locked.
    const Callback<> closeDoor = Bind(&*_mixerobject, &MixerObject::StartAnimationCloseDoor);
    bool isAnyFlying = false;
    for (ICellController* cell : _aroundCell | std::views::reverse) {
        Bead* bead = cell->BeadInside();
        // Cells skipped here still count for the score, which was fixed in Execute.
        if (!bead || cell->IsLock()) continue;
        bead->SetLowerSortLayer(kGatheredOrder);
        Visuals().MoveItemInMixer(*bead, _mixerobject->GetNode().Position(), closeDoor);
        cell->CollectInsideItem(false, bead);
        isAnyFlying = true;
    }
    // The tapped cube may be caged, and the only one of its colour.
    if (!isAnyFlying) closeDoor();
}

void Bucket::EndMoveAllToy() {
    Score().AddScore(_itemCounter, _point0, EColor::None);
    Hud().SetUnlockInput();
    Grid().SetRefreshFlag(true);
}

}  // namespace yumbo
