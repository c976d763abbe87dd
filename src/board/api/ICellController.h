// One cell of the board. It holds up to four items, one for each layer, and routes every tap and hit to the right one:
//   inside       the main item, which is tapped, falls and is replaced
//   fill         fixed in place (ice, crates); nothing falls past it
//   transparent  laid over the cell (a bubble)
//   lock         over everything else (a prison); hits reach it first
// Cells are made once and live as long as the grid manager, so plain pointers to them may be kept.
#pragma once

#include <vector>

#include "board/api/GridIndex.h"
#include "board/api/ItemEnums.h"
#include "engine/core/Math.h"

namespace yumbo {

class Bead;
class Boost;
class IColorChangeable;
class ICellController;
class IInputManager;
class Item;
enum class SortingLayer;

// Cells in the order in which a search found them. Used as a stack: the top is the back.
using CellStack = std::vector<ICellController*>;

class ICellController {
public:
    virtual ~ICellController() = default;

    virtual Vec2 Position() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual GridIndex Index() const = 0;

    // The item that hits see first: lock, destroyable transparent, fill, inside.
    virtual Item* LastItem() const = 0;
    virtual Item* InsideItem() const = 0;
    virtual Item* FillItem() const = 0;
    virtual Item* TransparentItem() const = 0;
    virtual Item* LockItem() const = 0;
    virtual IColorChangeable* ColorChangeable() const = 0;
    // Also the kinds derived from the cube: movement bombs and colour-changing cubes.
    virtual Bead* BeadInside() const = 0;
    virtual Boost* BoostInside() const = 0;

    virtual bool HaveInsideItem() const = 0;
    virtual bool HaveBoostInside() const = 0;
    virtual bool HaveBeadInside() const = 0;
    virtual bool HaveCakePocket() const = 0;
    virtual bool HaveCake() const = 0;
    // Neither an inside nor a fill item.
    virtual bool IsEmpty() const = 0;
    // Has a fill item (not: a lock item).
    virtual bool IsLock() const = 0;
    virtual bool IsUseable() const = 0;
    // Has a fill item or a lock item.
    virtual bool IsBlock() const = 0;
    virtual bool IsAbilityToFreeze() const = 0;
    virtual bool IsReserve() const = 0;
    virtual bool HasPortal() const = 0;
    virtual bool CanPutBubble() const = 0;

    virtual void SetReference(IInputManager& inputManager) = 0;
    virtual void SetCellType(ECellType type, EPortalState portalState) = 0;
    // Nothing falls into or past a reserved cell.
    virtual void ReserveCell() = 0;
    virtual void FreeReservation() = 0;

    // A hit from a boost (`item`) or power-up. True when an item worth scoring left the board.
    virtual bool CollectLastItem(bool isEmit, Item* item) = 0;
    virtual void CollectInsideItem(bool isEmit, Item* item) = 0;
    virtual void CollectTransparentItem(bool isEmit, Item* item) = 0;
    virtual void CollectLockItem(bool isEmit, Item* item) = 0;
    virtual void CollectFillItem(bool isEmit, Item* item) = 0;
    // The tap. True when it was a move.
    virtual bool ExecuteByInteraction() = 0;
    // Moves the items to a sorting layer. True when one stayed behind and needs a highlight mask instead.
    virtual bool ChangeLayer(SortingLayer layer) = 0;

    // Each replaces the layer's item without touching it; null empties the layer.
    virtual void AttachInsideItem(Item* item, bool isSetPosition) = 0;
    virtual void AttachFillItem(Item* item) = 0;
    virtual void AttachTransparentItem(Item* transparentItem) = 0;
    virtual void AttachLockItem(Item* lockItem) = 0;

    // Lets go of the item if it is the inside or fill item.
    virtual void ClearItem(const Item* item) = 0;
    virtual void ClearInsideItem(bool isEmit, bool isCountAsObjective) = 0;
    // Returns every item to its pool, without effects or counting.
    virtual void DisableAllItem() = 0;
    // The hit from a group cleared beside this cell.
    virtual void BlastLastItem(EColor blasterColor, bool isFirstTime, Item* item, const CellStack* blastedCells) = 0;
    virtual void OnClick() = 0;
    virtual bool CollectInvulnerable(bool isEmit) = 0;
};

}  // namespace yumbo
