// The board's cell; see ICellController. The cell factory owns it.
#pragma once

#include "board/api/ICellController.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace yumbo {

class CellView;

// Four layers of items plus a small model of the cell's type, portal and reservation. The layers
// are independent: filling or emptying one does not touch the others, and which item counts as the
// top one is worked out on each call.
class CellController final : public Object, public ICellController {
public:
    CellController(CellView& view, IInputManager& inputManager, GridIndex index);

    // Squared.
    static float Distance(GridIndex source, GridIndex destination) {
        // Cells 3 across and 4 up from each other give 25, not 5, so compare it with a squared
        // reach.
        return static_cast<float>((destination - source).SqrMagnitude());
    }

    Vec2 Position() const override;
    void SetPosition(Vec2 position) override;
    GridIndex Index() const override { return _index; }

    Item* LastItem() const override;
    Item* InsideItem() const override { return _insideItem.Get(); }
    Item* FillItem() const override { return _fillItem.Get(); }
    Item* TransparentItem() const override { return _transparentItem.Get(); }
    Item* LockItem() const override { return _lockItem.Get(); }
    IColorChangeable* ColorChangeable() const override;
    Bead* BeadInside() const override;
    Boost* BoostInside() const override;

    bool HaveInsideItem() const override { return InsideItem(); }
    bool HaveBoostInside() const override { return BoostInside(); }
    bool HaveBeadInside() const override { return BeadInside(); }
    bool HaveCakePocket() const override;
    bool HaveCake() const override;
    // A cell with only a lock or a transparent item still counts as empty.
    bool IsEmpty() const override { return !_insideItem && !_fillItem; }
    // Asks about the fill layer, not the lock layer. IsBlock covers both.
    bool IsLock() const override { return FillItem(); }
    // False until SetCellType gives the cell a type other than Ignore.
    bool IsUseable() const override { return _model.cellType != ECellType::Ignore; }
    bool IsBlock() const override { return _fillItem || _lockItem; }
    bool IsAbilityToFreeze() const override;
    bool IsReserve() const override { return _model.isReserve; }
    bool HasPortal() const override { return _model.portalState != EPortalState::None; }
    bool CanPutBubble() const override;

    void SetReference(IInputManager& inputManager) override { _inputManager = &inputManager; }
    void SetCellType(ECellType type, EPortalState portalState) override;
    // A flag and not a count: after two reservations a single FreeReservation frees the cell.
    void ReserveCell() override { _model.isReserve = true; }
    void FreeReservation() override { _model.isReserve = false; }

    bool CollectLastItem(bool isEmit, Item* item) override;
    // This and the next three drop the result of Collect, so the caller has to look at the layer
    // to learn whether the item left.
    void CollectInsideItem(bool isEmit, Item* item) override { Collect(_insideItem, isEmit, item); }
    void CollectTransparentItem(bool isEmit, Item* item) override { Collect(_transparentItem, isEmit, item); }
    void CollectLockItem(bool isEmit, Item* item) override { Collect(_lockItem, isEmit, item); }
    void CollectFillItem(bool isEmit, Item* item) override { Collect(_fillItem, isEmit, item); }
    bool ExecuteByInteraction() override;
    bool ChangeLayer(SortingLayer layer) override;

    // Only an inside item can be attached without being moved to the cell, which leaves its
    // position to the caller. The other layers place their item at once.
    void AttachInsideItem(Item* item, bool isSetPosition) override { Attach(_insideItem, item, isSetPosition); }
    void AttachFillItem(Item* item) override { Attach(_fillItem, item, true); }
    void AttachTransparentItem(Item* transparentItem) override { Attach(_transparentItem, transparentItem, true); }
    void AttachLockItem(Item* lockItem) override { Attach(_lockItem, lockItem, true); }

    void ClearItem(const Item* item) override;
    void ClearInsideItem(bool isEmit, bool isCountAsObjective) override;
    void DisableAllItem() override;
    void BlastLastItem(EColor blasterColor, bool isFirstTime, Item* item, const CellStack* blastedCells) override;
    void OnClick() override;
    bool CollectInvulnerable(bool isEmit) override;

private:
    using Layer = Ref<Item>;

    // The defaults describe a cell that is not part of the board: no type, no portal and no
    // reservation.
    struct CellModel {
        EPortalState portalState = EPortalState::None;
        ECellType cellType = ECellType::Ignore;
        bool isReserve = false;
    };

    void Attach(Layer& layer, Item* item, bool isSetPosition);
    // True when the layer's item has left.
    bool Collect(Layer& layer, bool isEmit, Item* collector);
    // Looks at the inside layer only; pocket and cake share one item type and differ by sub-type.
    bool HoldsCakeKind(int subType) const;

    CellModel _model;
    Ref<CellView> _cellView;
    // A pointer, so that SetReference can exchange it. It is not owned and must outlive its use in
    // OnClick.
    IInputManager* _inputManager;
    GridIndex _index;
    // The lowest layer. LastItem returns it only when no fill item, no lock and no destroyable
    // transparent item is present.
    Layer _insideItem;
    Layer _fillItem;
    Layer _transparentItem;
    Layer _lockItem;
};

}  // namespace yumbo
