// The coloured cube. A tap clears its group, and a large group merges into a boost (board/api/GroupRules.h). Movement
// bombs and colour-changing cubes derive from it and bring their own pictures by overriding SetToy.
#pragma once

#include "board/api/GroupRules.h"
#include "board/item/Item.h"

namespace yumbo {

class Bead : public Item, public IColorChangeable {
public:
    static constexpr std::string_view PARTICLE_OBJECT_POOLNAME = "ParticleBead";
    static constexpr std::string_view SHAKE_ANIMATION_NAME = "ShakeAnimation";
    static constexpr std::string_view ITEM_GETING_SMALL = "ItemGetingSmall";
    static constexpr std::string_view HINT_ANIMATION_NAME = "BeadHintBeat";

    EItemType Type() const override;
    int SubType() const override { return static_cast<int>(_toyColor); }
    bool InstanceCollecting() const override { return false; }
    bool IsPutCellMask() const override { return true; }

    EExcuteResult Execute(ICellController* cell) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;

    EColor ItemColor() const override { return _toyColor; }
    // Also shows the plain look.
    void SetItemColor(EColor color) override;
    Vec2 Position() const override { return Item::Position(); }
    void SetPosition(Vec2 position) override { Item::SetPosition(position); }
    void PlayAnimation(std::string_view clipName) override;
    void PlayAnimation(std::string_view clipName, int layer);

    virtual void SetToy(EColor toyColor, EStateBead stateBead);

    // Shrinks away for a boost to take its place. The callback runs at once.
    void GetingSmallerAnimation(Callback<> changeToBoost);
    void PlayShakeAnimation();
    void ShowHintBeat();
    void StopHintBeat();

protected:
    EColor _toyColor = EColor::None;

private:
    EExcuteResult Clear(const CellStack& group) const;
    EExcuteResult Merge(const CellStack& group, ICellController& cell);
    static void CreateBoost(ICellController& cell, EStateBead boost, EColor color);
    static void DeleteItem(const CellStack& cells);
};

}  // namespace yumbo
