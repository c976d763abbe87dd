// A box of coloured rockets over 2 x 2 cells. A group beside it launches the rocket of its colour, and a boost any one.
// The goal counts rockets, and the box goes with the last.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "items/common/FourCellItem.h"

namespace yumbo {

class FireworkRocket;

class Firework : public FourCellItem, public IDestroyable {
public:
    static constexpr const char* kLaunchAnimation = "FireworkLaunch";

    // Wired by the template.
    std::vector<FireworkRocket*> fireworkRockets;

    // Layout 1 has five rockets, layout 2 four.
    void ResetItem(int subType);
    bool NeedsColor(EColor color) const;

    EItemType Type() const override { return EItemType::Firework; }
    int SubType() const override { return _subType; }
    bool InstanceCollecting() const override { return false; }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }

private:
    std::vector<FireworkRocket*> RemainingRockets() const;
    bool IsAllRocketsCollected() const { return RemainingRockets().empty(); }
    void RemoveRocket(EColor color);
    void RemoveRandomRocket();
    void CollectRocket(FireworkRocket& rocket);

    int _subType = 1;
};

}  // namespace yumbo
