// An item for watching how the board treats blockers. It takes the place of the kinds Gum (inside), MetalLego (fill)
// and Prison (lock), notes every side hit, and never breaks from one.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "board/factory/ItemFactory.h"
#include "board/item/ItemTemplate.h"

namespace yumbo {

class ProbeItem : public Item, public IDestroyable {
public:
    EItemType type = EItemType::None;
    std::vector<bool> sideHits;  // Each hit's `isFirstTime`.
    int taps = 0;

    static void Register() {
        RegisterItemPool<ProbeItem>("Probe", 1, "board/cell");
        for (EItemType type : {EItemType::Gum, EItemType::MetalLego, EItemType::Prison}) {
            RegisterItemKind(type, [](const ItemOrder& order) -> Item& {
                auto& probe = order.Take<ProbeItem>("Probe");
                probe.type = order.type;
                probe.sideHits.clear();
                probe.taps = 0;
                return probe;
            });
        }
    }

    EItemType Type() const override { return type; }
    int SubType() const override { return 0; }

    EExcuteResult Execute(ICellController*) override {
        ++taps;
        return EExcuteResult::Match;
    }

    bool IsBlastItem(ICellController&, EColor color, bool isFirstTime, const CellStack*) override {
        if (color != EColor::None) sideHits.push_back(isFirstTime);
        return color == EColor::None;
    }

    bool OnCollectItem(ICellController&, bool isEmit, Item*) override {
        DestroyItem(isEmit, true);
        return true;
    }

    void DestroyItem(bool isEmit, bool isCountAsObjective) override {
        ReportCollected(isEmit, isCountAsObjective);
        DisableSceneObject();
    }
};

}  // namespace yumbo
