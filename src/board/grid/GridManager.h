// The board: it owns the cells and the parts that work on them, and runs the refresh loop. Whatever removes or adds
// items asks for a refresh; at the end of that frame ice spreads, items fall and the columns refill; and when nothing
// moves any more, the settle step ends the level, shuffles a dead board, or lets play go on.
//
// The level manager owns it. Its members are split by concern: GridManager.cpp (set-up and the refresh loop),
// GridManagerItems.cpp (adding items, ice, random cells) and GridManagerSearch.cpp (lines, areas and groups).
#pragma once

#include <memory>

#include "board/api/BoardServices.h"
#include "board/api/CellGrid.h"
#include "board/api/IGridManager.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace yumbo {

class Analyzer;
class ChanceManager;
class Generator;
class GridBorder;
class ItemFactory;
class Shifter;
struct BoostConfigurationData;
struct GridManagerConfigurationData;

class GridManager final : public Object, public IGridManager, private BoardServices {
public:
    GridManager();
    ~GridManager() override;

    Task<> Initialization();

    bool BeHappy() const override { return _beHappy; }
    void SetBeHappy(bool beHappy) override { _beHappy = beHappy; }
    int GridHeight() const override { return GRID_SIZE; }
    int GridWidth() const override { return GRID_SIZE; }
    void SetActivation(bool isActive) override;
    void SetCheckForBoost(bool isCollecting) override { _isCollectBoost = isCollecting; }

    void SetLevelGrid(const LevelData& levelData) override;
    void SetUpBoost(const BoostChoice& haveBoost) override;
    void SetEmptyAllCells() override;

    void FillDownGrid(int xMin, int xMax) override;
    void FillDownGrid() override;
    void AddNewItem(int xMin, int xMax) override;
    void SetRefreshFlag(bool isRequested) override { _refreshFlag = isRequested; }
    void LockRefresh() override { ++_refreshLock; }
    void UnlockRefresh() override;
    void RefreshGrid() override;
    void OnVisaulShiftDone() override;
    void RefreshBeadSprite() override;
    void CheckDeadLock() override;
    void ClearCellAndRefresh(ICellController& cell, const Item* item) override;
    void ProcessUpperItem(GridIndex index, const std::function<bool(Item&)>& predicate, float delay) override;

    Boost& AddBombInGrid(ICellController& cell) override;
    Boost& AddRocketInGrid(ICellController& cell, ETypeRoket type) override;
    void AddCubeInGrid(ICellController& cell, EColor color) override;
    Boost* AddBoostAtTheEnd(ICellController& cell, EItemType boostType, ETypeRoket rocketType) override;
    Item& AddBallInGrid(GridIndex index) override;
    Item& AddDollInGrid(GridIndex index, int dollType) override;
    Item& AddBubbleInGrid(GridIndex index) override;
    Item& AddRabbitInGrid(GridIndex index) override;
    void GenerateItem(ItemData item, ICellController& cell) override;
    void GenerateIceBySnowMan(ICellController& cell) override;

    bool CollectMarkedBoost() override;
    bool CollectAllBoost() override;

    using IGridManager::GetCell;
    ICellController& GetCell(int x, int y) const override { return _grid(x, y); }
    Vec2 GetCellPosition(int x, int y) const override { return _grid(x, y).Position(); }

    RemoveableGroups GetCellInVerticalDirection(ICellController& start) override;
    RemoveableGroups GetCellInHorizontalDirection(ICellController& start) override;
    RemoveableGroups GetCellInTwoDirectionSorted(ICellController& start) override;
    RemoveableGroups GetThickCellLineInTwoDirectionSorted(ICellController& start) override;
    CellStack GetCellInLine(GridIndex start, ETypeRoket type) override;
    CellStack GetCellsAround(ICellController& center, int radius) override;
    CellStack GetAllCellsAround(ICellController& center) override;
    CellStack SearchForItem(ICellController& center, ItemData key) override;
    CellStack SearchForItem(ItemData key) override;
    BoostCluster SearchForNeighbourBoosts(ICellController& start) override;
    CellStack GetCellSameItem(GridIndex start, ItemData key) override;

    CellStack GetSameBeadCell(ICellController& start) override;
    void ClearStack() override { _stackSearchResult.clear(); }
    void CollectAroundCell(ICellController& start) override;
    void ResetExpolorerSetAndDestroy(EColor targetColor) override;

    CellStack CellsCanChangeToBoost(int requestCount) override;
    GoalCells SearchGridForItemInside(int requestCount, EItemType type, int subType, int startRow,
                                      const std::vector<int>* columns) override;
    GoalCells GetSuitableBubbleCells(int requestCount) override;
    ICellController* GetSuitableSwapperPigCells(GridIndex index, std::span<ICellController* const> chosen) override;

    // For the skipped end of a level. CollectAllBoostForSkip takes the next boost off the board, or finds none.
    Boost* CollectAllBoostForSkip();
    void AddNewItemInstantly(int xMin, int xMax);
    void FreeReservationAllCells();
    // Every task has been dropped: forgets the refresh request, every hold, and the items inside portals.
    void AbandonRunningWork();

    // No refresh runs until the game is next refreshed.
    void DeregisterLateTick();

    // For the generator.
    const CellGrid& Cells() const { return _grid; }
    ChanceManager& Chances() { return *_chanceManager; }
    const BoostConfigurationData& BoostConfigData() const;
    void SetPortal(int id, GridIndex at, EPortalState state);
    // Refills the chance manager's list with the cells that hold a cube and pass the test; returns how many.
    int AddIndexToChanceArray(const std::function<bool(const ICellController&)>& condition = {});

    bool IsCollectingBoosts() const { return _isCollectBoost; }
    int RefreshHolds() const { return _refreshLock; }
    bool IsAtRest() const override;

private:
    // A cell's state during a group search.
    enum class ENodeState { Free, Expand, Include };

    void LoadGridResources();
    void RefreshState();
    void LateTick();
    void SettlePlay();
    bool CheckForInvaluableAchivement();
    bool HasPortals() const;
    bool MustWaitForBlasts() const;
    ICellController* FindBoostCell(bool onlyMarked) const;
    bool CollectNextBoost(bool onlyMarked);

    ItemFactory& Factory();
    Item& ReplaceInsideItem(ICellController& cell, ItemData item);
    void GenerateIceRandomly();
    void Freeze(ICellController& cell, int direction, bool addObjective);
    void AddCubeCellsOfColumn(int x, int startRow, const std::function<bool(const ICellController&)>& condition);
    std::vector<GridIndex> GetShuffledIndex(int eligible, int requested, int maximum);
    GoalCells ChooseGoalCells(int eligible, int requestCount, EItemType type, int subType);

    RemoveableGroups ReserveLine(ICellController& start, GridIndex axis);
    CellStack ConnectedCells(GridIndex start, const std::function<bool(const ICellController&)>& joins) const;
    void ExpandToyNeighbors(GridIndex at, EColor color, CellStack& frontier);

    std::shared_ptr<const GridManagerConfigurationData> _configData;
    CellGrid _grid;
    std::unique_ptr<ChanceManager> _chanceManager;
    Ref<Generator> _generator;
    std::unique_ptr<Shifter> _shifter;
    std::unique_ptr<Analyzer> _analyzer;
    Ref<GridBorder> _gridBorder;

    // The group being gathered, and every reading of a cell around it, repeats included: each becomes one hit.
    CellStack _stackSearchResult;
    CellStack _manipulatedCell;
    GridOf<ENodeState> _explorerSet;

    bool _hasLevel = false;
    bool _isSettling = false;
    bool _isCollectBoost = false;
    bool _refreshFlag = false;
    int _refreshLock = 0;
    bool _beHappy = false;
};

}  // namespace yumbo
