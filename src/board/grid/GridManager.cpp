/*
 * Builds the board for a level and drives its refresh and settle cycle. A request only sets
 * _refreshFlag; the late tick serves it once no hold is left, letting ice spread, items fall and
 * columns refill. When movement is done, the settle step collects items at the bottom, resumes a
 * waiting boost collection, ends the level, shuffles or unlocks input. The flags _hasLevel,
 * _isSettling and _isCollectBoost decide how far each step goes. Initialization must have loaded
 * the configuration before a level is set.
 */
#include "board/grid/GridManager.h"

#include "board/api/IExecutionOrderManager.h"
#include "board/api/ILevelManager.h"
#include "board/api/IScoreManager.h"
#include "board/boosts/Boost.h"
#include "board/config/GridManagerConfigurationData.h"
#include "board/data/LevelData.h"
#include "board/generation/ChanceManager.h"
#include "board/generation/Generator.h"
#include "board/grid/Analyzer.h"
#include "board/grid/GridBorder.h"
#include "board/grid/Shifter.h"
#include "board/item/IceField.h"
#include "board/item/ItemHooks.h"
#include "engine/core/Local.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/api/IGameHUD.h"

namespace yumbo {

GridManager::GridManager() : _chanceManager(std::make_unique<ChanceManager>()) {
    CServiceLocator::Register<IGridManager>(this);
}

GridManager::~GridManager() = default;

Task<> GridManager::Initialization() {
    _generator = Node::Create("Generator").Add<Generator>();
    _gridBorder = Node::Create("GridBorder").Add<GridBorder>();
    LoadGridResources();
    // Without configuration the shifter and analyzer stay null and no late tick is registered.
    if (!_configData) co_return;

    _shifter = std::make_unique<Shifter>(_grid, *_generator, *_configData);
    _analyzer = std::make_unique<Analyzer>(_grid);
    _generator->GeneratorInitialize(_grid, *_configData);
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &GridManager::RefreshState));
    RefreshState();
    co_await _gridBorder->InitializeBorder(*_configData);
}

void GridManager::LoadGridResources() {
    const auto configuration = CServiceLocator::Resolve<IConfigurationManager>();
    if (!configuration) return Log::Error("grid configuration manager is null");
    _configData =
        configuration->GetConfigurationObject<GridManagerConfigurationData>(GridManagerConfigurationData::kAssetName);
    if (!_configData) Log::Error("there is no grid manager configuration");
}

const BoostConfigurationData& GridManager::BoostConfigData() const { return Boost::ConfigData(); }

void GridManager::SetActivation(bool isActive) { _generator->GetNode().SetActive(isActive); }

void GridManager::SetLevelGrid(const LevelData& levelData) {
    const bool isEvenWidth = levelData.Width() % 2 == 0;
    // The middle of an even width lies between two columns, hence half a cell: with CellSizeX 2,
    // width 8 shifts by 1 and width 9 by 0.
    const Vec2 middle = _configData->GridPivot() + Vec2{isEvenWidth ? _configData->CellSizeX() / 2 : 0, 0};
    _generator->GetNode().SetPosition(middle);
    _gridBorder->GetNode().SetPosition(middle);

    // Old portals go before CompleteGrid, which gets this manager and can enter new ones through
    // SetPortal; sorting waits for the new level's last rows.
    _shifter->ClearPortals();
    _chanceManager->Reset();
    _generator->CompleteGrid(*this, levelData);
    _gridBorder->StartProcessingBorder(_grid);
    _shifter->StartSortingPortals(_generator->LastRow());
    _analyzer->ResetShuffleCount();

    AbandonRunningWork();
    _isCollectBoost = false;
    _hasLevel = true;
}

void GridManager::SetPortal(int id, GridIndex at, EPortalState state) { _shifter->SetPortal(id, at, state); }

void GridManager::SetUpBoost(const BoostChoice& haveBoost) { _generator->AddBoostToGrid(haveBoost, true); }

void GridManager::SetEmptyAllCells() {
    // First of all, as stopping the last falling item would settle the board.
    _hasLevel = false;
    _analyzer->StopHint();
    _generator->ResetGenerator();
    _shifter->ClearPortals();
    for (GridIndex at : PLAY_CELLS) _grid[at].DisableAllItem();
}

void GridManager::FreeReservationAllCells() {
    for (GridIndex at : PLAY_CELLS) _grid[at].FreeReservation();
}

void GridManager::AbandonRunningWork() {
    _refreshFlag = false;
    _refreshLock = 0;
    _shifter->DropTravellers();
}

void GridManager::RefreshState() {
    AbandonRunningWork();
    Tasks().LatedUpdateRegister(Bind(this, &GridManager::LateTick));
}

void GridManager::DeregisterLateTick() { Tasks().LateUpdateDeregister(Bind(this, &GridManager::LateTick)); }

// AbandonRunningWork can zero the count before a holder releases; the floor stops that late
// release from leaving -1, which would swallow the next hold.
void GridManager::UnlockRefresh() { _refreshLock = std::max(_refreshLock - 1, 0); }

bool GridManager::IsAtRest() const {
    return Order().IsAllMovementDone() && !_refreshFlag && _refreshLock == 0 && !_isCollectBoost;
}

bool GridManager::HasPortals() const { return _shifter->PortalCount() > 0; }

// An item inside a portal is in no cell and would escape a blast, so the two never overlap.
bool GridManager::MustWaitForBlasts() const { return HasPortals() && Order().RemainBoostForBlast() > 0; }

void GridManager::LateTick() {
    // Under a hold the request is left standing until the hold is gone; without a level it is used
    // up. It is cleared before RefreshGrid, so a request made during the refresh survives for a
    // later tick.
    if (_refreshLock > 0 || !std::exchange(_refreshFlag, false) || !_hasLevel) return;
    if (!MustWaitForBlasts()) RefreshGrid();
    if (Order().IsAllMovementDone()) OnVisaulShiftDone();
}

void GridManager::RefreshGrid() {
    Events().BroadcastEvent(ETypeEvent::EndCollectItems);
    // Ice comes before the fall because it may also take empty cells, which the next steps fill.
    if (Local<IceField>().CanGenerateIce() && !_isCollectBoost && Order().RemainBoostForBlast() <= 0)
        GenerateIceRandomly();
    FillDownGrid();
    AddNewItem(FIRST_PLAY, LAST_PLAY + 1);
    _shifter->FillDownPortals();
}

void GridManager::FillDownGrid() { FillDownGrid(FIRST_PLAY, LAST_PLAY + 1); }

void GridManager::FillDownGrid(int xMin, int xMax) { _shifter->FillDownCells(xMin, xMax, _generator->LastRow()); }

void GridManager::AddNewItem(int xMin, int xMax) {
    _generator->ResetRandomGroups();
    // xMax is left out: (2, 5) fills columns 2, 3 and 4.
    for (int x = xMin; x < xMax; ++x) _shifter->FillColumn(x);
}

void GridManager::AddNewItemInstantly(int xMin, int xMax) {
    _generator->ResetRandomGroups();
    for (int x = xMin; x < xMax; ++x) _shifter->FillColumnInstantly(x);
}

void GridManager::OnVisaulShiftDone() {
    if (!_hasLevel) return;
    // Put back to its old value below, so a nested call cannot end the outer pass.
    // CollectNextBoost reads it to keep from starting a second pass inside this one.
    const bool wasSettling = std::exchange(_isSettling, true);
    if (_refreshLock == 0) {
        if (Level().IsGameplayEnd()) {
            if (!Level().IsSkipBoostEffect() && _isCollectBoost && HasPortals()) CollectAllBoost();
        } else if (!_refreshFlag) {
            // With a refresh due the board still has gaps; that refresh will settle it.
            SettlePlay();
        }
    }
    _isSettling = wasSettling;

    // Tested after settling, since CollectAllBoost may just have dropped _isCollectBoost; the win
    // animation then starts in this same pass.
    if (_beHappy && (!_isCollectBoost || Level().IsSkipBoostEffect())) {
        _beHappy = false;
        Level().ShowWinAnimation();
    }
}

void GridManager::SettlePlay() {
    // Collected items leave gaps, so the board is not judged until another refresh has run.
    if (CheckForInvaluableAchivement()) return SetRefreshFlag(true);
    if (_isCollectBoost && HasPortals()) CollectMarkedBoost();
    // Tested again because CollectMarkedBoost drops the flag once no marked boost is left, and
    // settling then goes on.
    if (_isCollectBoost) return;

    if (Level().IsLevelEnd()) {
        Local<ItemHooks>().GenerateRabbit();
        Local<ItemHooks>().ClearRabbitList();
        _analyzer->StopHint();
        Hud().SetLockInput();
    } else if (_analyzer->IsDeadLock()) {
        return _analyzer->DoShuffle();
    } else {
        Hud().SetUnlockInput();
    }
    Events().BroadcastEvent(ETypeEvent::OnFinishAllMoveItems);
}

bool GridManager::CheckForInvaluableAchivement() {
    bool hasCollected = false;
    for (int x = FIRST_PLAY; x <= LAST_PLAY; ++x) {
        // LastRow gives the lowest row in play for each column, so only one cell per column is
        // tested.
        ICellController& bottom = _grid(x, _generator->LastRow()[x]);
        if (!bottom.CollectInvulnerable(true)) continue;
        Score().AddInvulnerableScore(bottom.Position(), EColor::None);
        hasCollected = true;
    }
    return hasCollected;
}

void GridManager::CheckDeadLock() {
    if (!_hasLevel || !_analyzer->IsDeadLock()) return;
    _analyzer->DoShuffle();
    Local<IceField>().IgnoreIceGeneration();
    Hud().SetUnlockInput();
}

void GridManager::RefreshBeadSprite() { _analyzer->RefreashBeadSprite(); }

ICellController* GridManager::FindBoostCell(bool onlyMarked) const {
    for (GridIndex at : PLAY_CELLS_TOP_DOWN) {
        const Boost* boost = _grid[at].BoostInside();
        if (boost && (!onlyMarked || boost->IsMarkForCollect())) return &_grid[at];
    }
    return nullptr;
}

bool GridManager::CollectAllBoost() { return Level().IsSkipBoostEffect() || CollectNextBoost(false); }

bool GridManager::CollectMarkedBoost() { return CollectNextBoost(true); }

// Sets off at most one boost and then returns false. True covers two cases: blasts are pending and
// _isCollectBoost is kept, or no boost is left and it is dropped.
bool GridManager::CollectNextBoost(bool onlyMarked) {
    // The settle step takes the collection up again.
    if (MustWaitForBlasts()) return true;
    if (ICellController* cell = FindBoostCell(onlyMarked)) {
        cell->CollectInsideItem(true, nullptr);
        return false;
    }
    const bool wasCollecting = std::exchange(_isCollectBoost, false);
    // A settle pass already under way carries on by itself, so a new one starts only outside it.
    if (wasCollecting && !_isSettling && Order().IsAllMovementDone()) OnVisaulShiftDone();
    return true;
}

Boost* GridManager::CollectAllBoostForSkip() {
    ICellController* cell = MustWaitForBlasts() ? nullptr : FindBoostCell(false);
    if (!cell) return nullptr;
    // Read before DisableAllItem empties the cell. Null is also returned while blasts are pending,
    // so it does not prove the board free of boosts.
    Boost* boost = cell->BoostInside();
    cell->DisableAllItem();
    return boost;
}

}  // namespace yumbo
