// Decides which item goes where: it builds a level's board (Generator.cpp), draws the items that refill it
// (GeneratorRefill.cpp) and places the boosts that the player brings, buys or wins (GeneratorBoosts.cpp). The items
// themselves come from its ItemFactory. The grid manager creates it once; the cells hang under its node.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/api/CellGrid.h"
#include "board/api/IGridManager.h"
#include "board/generation/BoardCounts.h"
#include "board/generation/GoalLimits.h"
#include "board/generation/RandomGroupPool.h"
#include "engine/scene/Component.h"
#include "framework/tasks/ITaskManager.h"

namespace yumbo {

class CellFactory;
class ChanceManager;
class GridManager;
class ItemFactory;
class Objective;
struct GridManagerConfigurationData;

class Generator : public Component, public ISpawnState {
public:
    Generator();
    ~Generator() override;

    // Makes every cell of `grid`, laid out as `config` says.
    void GeneratorInitialize(CellGrid& grid, const GridManagerConfigurationData& config);
    void CompleteGrid(GridManager& gridManager, const LevelData& data);
    // The board has been emptied.
    void ResetGenerator();

    ItemFactory& Items() { return *_items; }
    // Each column's lowest usable row. Linking the portals changes it.
    ColumnRows& LastRow() { return _lastRow; }

    // The item that drops into a cell: the head of the column's queue, or else a draw from the drop groups.
    Item& GenerateRandomItem(int columnIndex, int rowIndex);
    // A refill begins.
    void ResetRandomGroups() { _groups.ResetGroups(); }

    // Drops the boosts on random cubes, one after another, and then lets play begin.
    void AddBoostToGrid(const BoostChoice& haveBoost, bool isStartGamePlay);
    // Null, and the cell is left alone, for anything but a rocket or a bomb.
    Boost* AddBoostToGridAtTheEnd(ICellController& cell, EItemType boostType, ETypeRoket rocketKind);

    // The item factory reports what it makes.
    void CountItem(EItemType type) { _counts.Add(type); }
    void ConsumeGoalLimit(EItemType type, int subType);
    void ConsumeCakePocket() { _limits.ConsumeCakePocket(); }

    // These four kinds have no collect event.
    void OnClockCollect();
    void OnSnowyCollect();
    void OnJamjarCollect();
    void OnCompassCollect();
    // For the kinds that other items plant on the board; 0 for the rest.
    int GetCountItemInGrid(EItemType type) const;

    int CountOf(EItemType type) const override { return _counts.Of(type); }
    int MoveLeftCount() const override;
    bool CanGenerateCake(int columnIndex, int rowIndex) const override;
    bool CanGenerateCakePocket(int columnIndex, int rowIndex) const override;

    // Draws ahead of time, for a refill that cannot afford to draw as it goes.
    void PreGenerateItemData();
    ItemData GetItemData(int columnIndex, int rowIndex);

private:
    void ListenToEvents();
    void SetObjectiveLimitation(Objective* objective);
    void OnColorBeadCollect(EColor color, bool isCountAsObjective);

    void SetFirstAndLastRow();
    void SetRandomGroup(const std::vector<RandomGroupData>& records);
    ChanceManager& ChanceHandler() const;

    Item* GetFallArrowItems(int columnIndex);
    std::optional<ItemData> DrawFromSuitableGroups(int columnIndex, int rowIndex);
    ItemData DrawLastResort() const;
    void GenerateItemData(int columnIndex, int rowIndex);

    void ContinuGameByEndMoveScreen(int countBoost);
    void CreateBoost(EBoostType type, GridIndex index);
    Boost& GenerateStartBoost(EBoostType type, const ICellController& cell);
    void UnlockInput();

    std::unique_ptr<CellFactory> _cellFactory;
    std::unique_ptr<ItemFactory> _items;
    CellGrid* _grid = nullptr;
    GridManager* _gridManager = nullptr;

    RandomGroupPool _groups;
    std::vector<RandomGroup*> _randomGroupList;  // The groups in the running for one draw.
    GoalLimits _limits;
    BoardCounts _counts;
    ColumnRows _firstRow{};  // Each column's highest usable row.
    ColumnRows _lastRow{};
    GridOf<std::vector<ItemData>> _itemsData;  // Drawn ahead of time.
    std::vector<TaskId> _boostTasks;           // Cancelled when the board is emptied before they run.
};

}  // namespace yumbo
