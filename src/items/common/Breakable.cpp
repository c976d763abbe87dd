#include "items/common/Breakable.h"

namespace yumbo {

bool Breakable::IsBlastItem(ICellController&, EColor blasterColor, bool isFirstTime, const CellStack*) {
    return isFirstTime && IsHitBy(blasterColor) && CheckBlast();
}

bool Breakable::OnCollectItem(ICellController&, bool isEmit, Item*) {
    if (!CheckBlast()) return false;
    DestroyItem(isEmit || AlwaysEmits(), true);
    return true;
}

// The last hit is never taken off: a group's is asked for twice, as the cell goes on to collect the item.
bool Breakable::CheckBlast() {
    if (_countBlast <= 1) return true;
    ShowHit(--_countBlast);
    return false;
}

}  // namespace yumbo
