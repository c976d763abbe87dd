/*
 * Keeps up to four items stacked in one cell and decides which of them a hit, a tap or a query
 * reaches. Hits pass through Collect, which asks the item to react and empties the layer only if
 * the item agrees to leave. The methods differ in which layers they try and whether a refusal lets
 * the hit go deeper, so they can't stand in for one another. Attach fills a layer, while the
 * clearing methods empty layers without asking the item.
 */
#include "board/cell/CellController.h"

#include "board/api/EItemType.h"
#include "board/api/IInputManager.h"
#include "board/boosts/Boost.h"
#include "board/cell/CellView.h"
#include "board/cubes/Bead.h"

namespace yumbo {
namespace {

// Null in gives null out, so an empty layer and an item that can't be destroyed look the same to
// the callers.
IDestroyable* AsDestroyable(Item* item) { return dynamic_cast<IDestroyable*>(item); }

// An item's reaction may already have put its successor into the layer.
void Release(Ref<Item>& layer, const Item* item) {
    if (layer == item) layer.Reset();
}

}  // namespace

CellController::CellController(CellView& view, IInputManager& inputManager, GridIndex index)
    : _cellView(view), _inputManager(&inputManager), _index(index) {}

Vec2 CellController::Position() const { return _cellView->Position(); }

void CellController::SetPosition(Vec2 position) { _cellView->SetPosition(position); }

// From the top down: lock, transparent, fill, inside. A transparent item counts only if it can be
// destroyed; otherwise the search goes on below it. Null when nothing is found.
Item* CellController::LastItem() const {
    if (_lockItem) return LockItem();
    if (AsDestroyable(TransparentItem())) return TransparentItem();
    return _fillItem ? FillItem() : InsideItem();
}

IColorChangeable* CellController::ColorChangeable() const { return dynamic_cast<IColorChangeable*>(LastItem()); }

Bead* CellController::BeadInside() const { return dynamic_cast<Bead*>(InsideItem()); }

Boost* CellController::BoostInside() const { return dynamic_cast<Boost*>(InsideItem()); }

bool CellController::HoldsCakeKind(int subType) const {
    return _insideItem && _insideItem->Type() == EItemType::CakePocket && _insideItem->SubType() == subType;
}

bool CellController::HaveCakePocket() const { return HoldsCakeKind(ICakePocket::POCKET_SUB_TYPE); }

bool CellController::HaveCake() const { return HoldsCakeKind(ICakePocket::CAKE_SUB_TYPE); }

// IsEmpty looks at the inside and fill layers only. When either is filled, LastItem can't be null,
// so the call on it needs no check of its own.
bool CellController::IsAbilityToFreeze() const { return !IsEmpty() && LastItem()->CouldFreeze(); }

// An empty cell can take a bubble too. One transparent item rules out another.
bool CellController::CanPutBubble() const {
    const Item* top = LastItem();
    return !_transparentItem && (!top || top->CanHostBubble());
}

void CellController::SetCellType(ECellType type, EPortalState portalState) {
    _model.cellType = type;
    _model.portalState = portalState;
    _cellView->SetActive(IsUseable());
}

// A null item just empties the layer. The item that was there before is not told that it has been
// replaced. The row number becomes the sort layer, so it has to be set again whenever an item
// changes cells.
void CellController::Attach(Layer& layer, Item* item, bool isSetPosition) {
    if (item) {
        item->OnActive(*this);
        if (isSetPosition) item->SetPosition(Position());
        item->SetSortLayer(_index.y);
    }
    layer = item;
}

// False means that the layer was empty or that the item took the hit and stayed.
bool CellController::Collect(Layer& layer, bool isEmit, Item* collector) {
    Item* item = layer.Get();
    if (!item || !item->OnCollectItem(*this, isEmit, collector)) return false;
    Release(layer, item);
    return true;
}

bool CellController::CollectLastItem(bool isEmit, Item* item) {
    IDestroyable* lock = AsDestroyable(LockItem());
    // The lock is tested as for a first hit without a colour. If it accepts, it takes the whole
    // hit and nothing counts for score; if it refuses, the hit goes on to the layer below.
    if (lock && lock->IsBlastItem(*this, EColor::None, true, nullptr)) {
        CollectLockItem(true, item);
        return false;
    }
    Layer& layer = _fillItem ? _fillItem : _insideItem;
    const Item* target = layer.Get();
    // Collect is false for an empty layer, so a null target is never asked for its score.
    return Collect(layer, isEmit, item) && target->HaveScore();
}

void CellController::BlastLastItem(EColor blasterColor, bool isFirstTime, Item* item, const CellStack* blastedCells) {
    for (Layer* layer : {&_lockItem, &_fillItem, &_insideItem}) {
        IDestroyable* target = AsDestroyable(layer->Get());
        if (!target) continue;
        // Only the topmost destroyable item is asked. If it refuses, the layers beneath are
        // spared, unlike in CollectLastItem. The transparent layer is not tried at all.
        if (target->IsBlastItem(*this, blasterColor, isFirstTime, blastedCells)) Collect(*layer, true, item);
        return;
    }
}

bool CellController::CollectInvulnerable(bool isEmit) {
    // Any lock, destroyable or not, shields what is under it.
    if (_lockItem) return false;
    for (Layer* layer : {&_fillItem, &_insideItem}) {
        Item* item = layer->Get();
        auto* invulnerable = dynamic_cast<IInvulnerable*>(item);
        if (!invulnerable) continue;
        // A refusal ends the search: an invulnerable fill item that stays also protects the inside
        // one.
        if (!invulnerable->ForceCollect(*this, isEmit)) return false;
        Release(*layer, item);
        return item->HaveScore();
    }
    return false;
}

// A fill item gets the tap but the result is still false. Without one, the inside item is run only
// if there is no lock, and the result is true unless it answers Invalid.
bool CellController::ExecuteByInteraction() {
    if (_fillItem) {
        _fillItem->Execute(this);
        return false;
    }
    return _insideItem && !_lockItem && _insideItem->Execute(this) != EExcuteResult::Invalid;
}

// True when the inside or fill item stayed on its old layer. Transparent and lock items move every
// time.
bool CellController::ChangeLayer(SortingLayer layer) {
    // The flag reads the opposite way for the two layers.
    const bool insideStays = _insideItem && !_insideItem->IsPutCellMask();
    const bool fillStays = _fillItem && _fillItem->IsPutCellMask();
    if (_insideItem && !insideStays) _insideItem->ChangeLayer(layer);
    if (_fillItem && !fillStays) _fillItem->ChangeLayer(layer);
    if (_transparentItem) _transparentItem->ChangeLayer(layer);
    if (_lockItem) _lockItem->ChangeLayer(layer);
    return insideStays || fillStays;
}

// Compares by identity, so an item that is not in this cell changes nothing. Transparent and lock
// layers are left alone.
void CellController::ClearItem(const Item* item) {
    Release(_insideItem, item);
    Release(_fillItem, item);
}

void CellController::ClearInsideItem(bool isEmit, bool isCountAsObjective) {
    if (_insideItem) _insideItem->DestroyItem(isEmit, isCountAsObjective);
    // Empties the layer whatever it holds by now, where Release would keep a successor.
    _insideItem.Reset();
}

// Takes the items off the board without collecting them, so OnCollectItem is not called.
void CellController::DisableAllItem() {
    for (Layer* layer : {&_fillItem, &_insideItem, &_transparentItem, &_lockItem}) {
        if (*layer) (*layer)->DisableSceneObject();
        layer->Reset();
    }
}

void CellController::OnClick() { _inputManager->BroadcastInput<ICellController*>(EInputEvent::ItemClick, this); }

}  // namespace yumbo
