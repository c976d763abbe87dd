// Plays the bonus of a won level: one after another, sparks fly from the move counter to their cells and turn the
// cubes there into boosts. The level manager owns it and chooses the cells.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "board/api/IBoostEffectManager.h"
#include "board/level/LevelSettings.h"
#include "engine/core/Object.h"
#include "presentation/flyers/LerpStructForLineEffect.h"

namespace yumbo {

class BoostEffectManager : public Object, public IBoostEffectManager {
public:
    BoostEffectManager();

    void Initialization(const AddBoostConfigurationData& config);

    // Takes the plan without starting, so that a skip can already carry it out.
    void Prepare(const CellStack& target, EItemType boostType, const std::vector<ETypeRoket>& rockets);
    void SetUpBoost(const CellStack& target, EItemType boostType, const std::vector<ETypeRoket>& rockets) override;
    const CellStack& GetList() const override { return _cellsForCreateBoostAtEnd; }
    // Fires the boosts on the board one by one, the first of them now.
    void FireBoardBoosts();

    // Sparks that have landed.
    int BoostPlanted() const { return _boostPlanted; }
    bool IsAllBoostPlanted() const { return _isAllBoostPlanted; }

    // For a skip: the sparks vanish, and the boosts still due appear at once.
    void DeregisterFixedTick();
    void AddBoostsInstantly();
    void ResetCountersAndLists();

private:
    void RegisterFixedTick();
    void OnRefresh();
    bool AddToList();
    void FixedTick();
    bool Fly(const LerpStructForLineEffect& spark) const;
    void Land(const LerpStructForLineEffect& spark);
    void AfterPlayBeadAnimation(ICellController& cell);
    void Plant(ICellController& cell, size_t number) const;
    void RemoveCellFromCellList(ICellController* cell);
    void DropSparks();

    AddBoostConfigurationData _configData;
    std::vector<LerpStructForLineEffect> _lerpStructs;  // The sparks in flight.
    CellStack _cellsForCreateBoostAtEnd;
    std::vector<ETypeRoket> _rockets;  // In planting order.
    EItemType _finalBoostType = EItemType::Rocket;
    int _remainMove = 0;  // Sparks still to launch.
    size_t _addBoostCounter = 0;
    int _boostPlanted = 0;
    bool _isAllBoostPlanted = false;
};

}  // namespace yumbo
