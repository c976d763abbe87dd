// An item that goes after a number of hits, one unless SetHits says otherwise. A cleared group hits it once however
// many of its cubes touch it; every boost and power-up hits it too. The last hit calls DestroyItem.
#pragma once

#include "items/common/BoardItem.h"

namespace yumbo {

class Breakable : public BoardItem, public IDestroyable {
public:
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    int HitsLeft() const { return _countBlast; }

protected:
    void SetHits(int hits) { _countBlast = hits; }
    // Whether a group of this colour counts as a hit.
    virtual bool IsHitBy(EColor) const { return true; }
    // Whether it breaks with its effects even under a hit that asks for none.
    virtual bool AlwaysEmits() const { return false; }
    // A hit has left the item standing.
    virtual void ShowHit(int hitsLeft) {}

private:
    bool CheckBlast();

    int _countBlast = 1;
};

}  // namespace yumbo
