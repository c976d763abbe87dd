// What the rocket, the bomb and the colour-clearing cube share: being tapped alone or merged with the boosts they
// touch, and being set off by other blasts.
//
// Every blast is counted once by the execution-order manager, from the tap or the hit, and must release that count
// exactly once. A fired boost leaves its cell at once but stays out of its pool, unseen, until its blast is over.
#pragma once

#include "board/item/Item.h"

namespace yumbo {

struct BoostCluster;
struct BoostConfigurationData;

class Boost : public Item {
public:
    static constexpr std::string_view ROCKET_NAME = "Rocket";
    static constexpr std::string_view BOMB_NAME = "Bomb";
    static constexpr std::string_view CUBE_NAME = "Cube";
    static constexpr std::string_view kGrowAnimationName = "ItemGrowUp";
    static constexpr std::string_view kBuiltUpAnimationName = "BuiltUpBoost";

    // Wired by the template.
    Node* _highlightParticle = nullptr;
    Node* _startParticle = nullptr;

    static const BoostConfigurationData& ConfigData();

    // The highest of a combination leads it.
    virtual int Priority() const = 0;
    virtual std::string_view BoostName() const = 0;

    bool HaveScore() const override { return false; }
    bool CouldFreeze() const override { return false; }
    void SetSortLayer(int yIndex) override;

    EExcuteResult Execute(ICellController* cell) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;

    // Fires now. The caller has counted the blast.
    void ImmediateBlast();
    // Has its whole effect at once, unseen and uncounted, for the skipped end of a level.
    virtual void ImmediateBlastForSkip() = 0;

    EBoostState BoostState() const { return _boostState; }
    void SetBoostState(EBoostState state) { _boostState = state; }
    bool CanBlast() const { return _boostState != EBoostState::Blast; }
    bool CanCollect() const { return _boostState == EBoostState::Ready; }

    // Marked boosts are fired one by one after a colour-clearing cube has made them.
    virtual bool IsMarkForCollect() const { return _isMark; }
    void MarkForCollect() { _isMark = true; }

    // The glow of boosts that touch.
    void HighlightBoost();
    void DisableHighlight();
    bool IsHighlighted() const;

    // Readies a boost taken from its pool.
    void OnCreate();
    // The entrance of a boost that the player brought into the level.
    void OnBuiltUp();

protected:
    void SetUpItem() override;
    void OnTasksCancelled() override;

    virtual void Blast() = 0;
    // Fires the combination that this boost leads, centred on the tapped cell. The boost has left its own cell, and the
    // blast has been counted since the tap.
    virtual void ExcuteComboBoost(ICellController& cell, const Boost& secondBoost) = 0;
    // Seconds from being hit to firing.
    virtual float CollectDelay() const { return 0; }

    // Starts a blast: the boost leaves its cell, which is returned, and counts as the blast's first item.
    ICellController& LeaveCell(bool isEmit);
    // Hits a cell, counting what leaves.
    void Hit(ICellController& cell, bool isEmit);
    void ScoreCountedItems(const ICellController& at);

    int _itemCounter = 0;

private:
    void Combine(ICellController& cell, const BoostCluster& cluster);

    EBoostState _boostState = EBoostState::Ready;
    bool _isMark = false;
};

}  // namespace yumbo
