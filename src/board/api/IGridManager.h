// The board as items, boosts and power-ups see it: its refresh protocol, the searches over its cells, and the ways to
// put new items on it.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "board/api/ICellController.h"
#include "board/api/ItemData.h"

namespace yumbo {

class LevelData;

// The boosts to place, indexed by EBoostType.
using BoostChoice = std::array<bool, BOOST_TYPE_COUNT>;

// One cell of a line or band. Entries with the same id are cleared in the same step.
struct RemoveableGroup {
    // The ids of the thick cross's second band start here.
    static constexpr int kSecondBandId = 100;

    ICellController* targetCell = nullptr;
    int id = 0;
};

using RemoveableGroups = std::vector<RemoveableGroup>;

// Boosts that touch one another. `firstBoost` leads; `secondBoost` is null for a boost that stands alone.
struct BoostCluster {
    CellStack cells;
    Boost* firstBoost = nullptr;
    Boost* secondBoost = nullptr;
};

// Random cube cells chosen for new goal items, never more than the goal still needs.
struct GoalCells {
    std::vector<GridIndex> cells;
    int goalCount = 0;
    int countInGrid = 0;
};

class IGridManager {
public:
    virtual ~IGridManager() = default;

    // The level is won, and the win is to be shown once the board is quiet.
    virtual bool BeHappy() const = 0;
    virtual void SetBeHappy(bool beHappy) = 0;
    virtual int GridHeight() const = 0;
    virtual int GridWidth() const = 0;
    virtual void SetActivation(bool isActive) = 0;
    // Boosts are being fired one by one: until that ends, no ice spreads and no end or deadlock is looked for.
    virtual void SetCheckForBoost(bool isCollecting) = 0;
    // Nothing moves or blasts, no refresh is due or held, and no boosts wait to be fired.
    virtual bool IsAtRest() const = 0;

    virtual void SetLevelGrid(const LevelData& levelData) = 0;
    virtual void SetUpBoost(const BoostChoice& haveBoost) = 0;
    virtual void SetEmptyAllCells() = 0;

    // Refreshing. Column ranges exclude xMax.
    virtual void FillDownGrid(int xMin, int xMax) = 0;
    virtual void FillDownGrid() = 0;
    virtual void AddNewItem(int xMin, int xMax) = 0;
    // Asks for gravity and refill at the end of the frame.
    virtual void SetRefreshFlag(bool isRequested) = 0;
    virtual void LockRefresh() = 0;
    virtual void UnlockRefresh() = 0;
    virtual void RefreshGrid() = 0;
    // The settle step: nothing moves any more, so the level ends, is shuffled, or goes on.
    virtual void OnVisaulShiftDone() = 0;
    virtual void RefreshBeadSprite() = 0;
    virtual void CheckDeadLock() = 0;
    virtual void ClearCellAndRefresh(ICellController& cell, const Item* item) = 0;
    // After `delay`, collects the invulnerable item above `index`, if the predicate accepts it now.
    virtual void ProcessUpperItem(GridIndex index, const std::function<bool(Item&)>& predicate, float delay) = 0;

    // Adding items. Bombs, rockets, balls and dolls destroy the cell's inside item, which counts for its goal.
    virtual Boost& AddBombInGrid(ICellController& cell) = 0;
    virtual Boost& AddRocketInGrid(ICellController& cell, ETypeRoket type) = 0;
    virtual void AddCubeInGrid(ICellController& cell, EColor color) = 0;
    virtual Boost* AddBoostAtTheEnd(ICellController& cell, EItemType boostType, ETypeRoket rocketType) = 0;
    virtual Item& AddBallInGrid(GridIndex index) = 0;
    virtual Item& AddDollInGrid(GridIndex index, int dollType) = 0;
    virtual Item& AddBubbleInGrid(GridIndex index) = 0;
    virtual Item& AddRabbitInGrid(GridIndex index) = 0;
    virtual void GenerateItem(ItemData item, ICellController& cell) = 0;
    virtual void GenerateIceBySnowMan(ICellController& cell) = 0;

    // Each fires the next boost, and returns true when there was none to fire.
    virtual bool CollectMarkedBoost() = 0;
    virtual bool CollectAllBoost() = 0;

    virtual ICellController& GetCell(int x, int y) const = 0;
    ICellController& GetCell(GridIndex at) const { return GetCell(at.x, at.y); }
    virtual Vec2 GetCellPosition(int x, int y) const = 0;

    // A rocket's line: the start, then the cells that hold something, outwards. Reserves every cell listed.
    virtual RemoveableGroups GetCellInVerticalDirection(ICellController& start) = 0;
    virtual RemoveableGroups GetCellInHorizontalDirection(ICellController& start) = 0;
    // The row and the column, outwards, without the start.
    virtual RemoveableGroups GetCellInTwoDirectionSorted(ICellController& start) = 0;
    // A band three rows high, outwards, and then one three columns wide.
    virtual RemoveableGroups GetThickCellLineInTwoDirectionSorted(ICellController& start) = 0;
    // A whole column from the bottom, a whole row from the right, or else the row and then the column from the top.
    virtual CellStack GetCellInLine(GridIndex start, ETypeRoket type) = 0;
    // The usable cells of a square.
    virtual CellStack GetCellsAround(ICellController& center, int radius) = 0;
    // Every play cell, the nearest first.
    virtual CellStack GetAllCellsAround(ICellController& center) = 0;
    // Cells showing the key's kind, or any kind of cube, with exactly its sub-type; then the centre, on top.
    virtual CellStack SearchForItem(ICellController& center, ItemData key) = 0;
    // Cells whose transparent item, or else top item, fits the key; sub-type 0 fits all.
    virtual CellStack SearchForItem(ItemData key) = 0;
    virtual BoostCluster SearchForNeighbourBoosts(ICellController& start) = 0;
    // The connected cells that fit the key.
    virtual CellStack GetCellSameItem(GridIndex start, ItemData key) = 0;

    // Gathering cubes for a blast collects their transparent items and remembers the cells around them. Gather with
    // GetSameBeadCell (empty for a group too small to clear), or with ClearStack and CollectAroundCell; then end with
    // ResetExpolorerSetAndDestroy, which hits those surroundings.
    virtual CellStack GetSameBeadCell(ICellController& start) = 0;
    virtual void ClearStack() = 0;
    virtual void CollectAroundCell(ICellController& start) = 0;
    virtual void ResetExpolorerSetAndDestroy(EColor targetColor) = 0;

    // Random cube cells.
    virtual CellStack CellsCanChangeToBoost(int requestCount) = 0;
    // With `columns`, only in those, and from `startRow` rows above each column's bottom.
    virtual GoalCells SearchGridForItemInside(int requestCount, EItemType type, int subType, int startRow = 0,
                                              const std::vector<int>* columns = nullptr) = 0;
    virtual GoalCells GetSuitableBubbleCells(int requestCount) = 0;
    // A random side neighbour that holds a cube and is not among `chosen`, or null.
    virtual ICellController* GetSuitableSwapperPigCells(GridIndex index, std::span<ICellController* const> chosen) = 0;
};

}  // namespace yumbo
