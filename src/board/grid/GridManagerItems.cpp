// The grid manager's ways of putting items on the board: on request, as spreading ice, and on random cells.
#include "board/api/EItemType.h"
#include "board/api/ILevelManager.h"
#include "board/boosts/Boost.h"
#include "board/factory/ItemFactory.h"
#include "board/generation/ChanceManager.h"
#include "board/generation/Generator.h"
#include "board/grid/Analyzer.h"
#include "board/grid/GridManager.h"
#include "board/item/IceField.h"
#include "engine/core/Local.h"
#include "engine/core/Random.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/IParticleManagement.h"

namespace yumbo {
namespace {

struct IceTarget {
    ICellController* cell;
    int direction;  // As the ice effect numbers it.
};

// Starts at a random ice cell and wraps round the list: with five cells and first at 3 the order
// is 3, 4, 0, 1, 2. Only the source is random; around it the steps are tried in table order and
// the first fit wins. The list must not be empty, which GenerateIceRandomly checks by the ice
// count.
std::optional<IceTarget> FindSuitableIceIndex(const CellGrid& grid, const CellStack& iceCells) {
    // The effect numbers do not follow the table order: a step to x + 1 has 3 and a step to x - 1
    // has 2.
    constexpr std::pair<GridIndex, int> kSpreads[] = {{{0, 1}, 0}, {{0, -1}, 1}, {{1, 0}, 3}, {{-1, 0}, 2}};
    Random::ReseedFromClock();
    const size_t first = Random::Index(iceCells.size());
    for (size_t i = 0; i < iceCells.size(); ++i) {
        const ICellController& source = *iceCells[(first + i) % iceCells.size()];
        if (dynamic_cast<IDestroyable*>(source.TransparentItem())) continue;
        for (const auto& [step, direction] : kSpreads) {
            // A step may leave the play area and no range is tested here, so the grid must also
            // answer for the cells just outside it.
            ICellController& target = grid[source.Index() + step];
            // A prison answers for its cell, but ice never takes the place of a fixed item under it.
            if (!target.IsUseable() || target.IsLock()) continue;
            if (target.IsEmpty() || target.IsAbilityToFreeze()) return IceTarget{&target, direction};
        }
    }
    return std::nullopt;
}

// The common test for cells that random placement may take: a bead inside and no lock on the cell.
bool HoldsFreeCube(const ICellController& cell) { return cell.HaveBeadInside() && !cell.IsLock(); }

}  // namespace

ItemFactory& GridManager::Factory() { return _generator->Items(); }

Item& GridManager::ReplaceInsideItem(ICellController& cell, ItemData item) {
    // The new item is made before the old one is cleared, so the cell stands empty only between
    // clearing and attaching.
    Item& made = Factory().Generate(item);
    cell.ClearInsideItem(false, true);
    cell.AttachInsideItem(&made, true);
    return made;
}

Boost& GridManager::AddBombInGrid(ICellController& cell) {
    return static_cast<Boost&>(ReplaceInsideItem(cell, EItemType::Bomb));
}

Boost& GridManager::AddRocketInGrid(ICellController& cell, ETypeRoket type) {
    return static_cast<Boost&>(ReplaceInsideItem(cell, {EItemType::Rocket, static_cast<int>(type)}));
}

void GridManager::AddCubeInGrid(ICellController& cell, EColor color) { GenerateItem({EItemType::Cube, color}, cell); }

Boost* GridManager::AddBoostAtTheEnd(ICellController& cell, EItemType boostType, ETypeRoket rocketType) {
    return _generator->AddBoostToGridAtTheEnd(cell, boostType, rocketType);
}

Item& GridManager::AddBallInGrid(GridIndex index) { return ReplaceInsideItem(_grid[index], EItemType::Ball); }

Item& GridManager::AddDollInGrid(GridIndex index, int dollType) {
    return ReplaceInsideItem(_grid[index], {EItemType::Doll, dollType});
}

Item& GridManager::AddBubbleInGrid(GridIndex index) {
    Item& bubble = Factory().GenerateBubble();
    // A bubble takes the transparent slot, so unlike the ball and the doll it leaves the inside
    // item in place.
    _grid[index].AttachTransparentItem(&bubble);
    return bubble;
}

Item& GridManager::AddRabbitInGrid(GridIndex index) {
    GenerateItem(EItemType::ChocolateRabbit, _grid[index]);
    // GenerateItem returns nothing, so the rabbit is read back from the cell; the placing must
    // have worked, as the pointer is not tested.
    return *_grid[index].InsideItem();
}

void GridManager::GenerateItem(ItemData item, ICellController& cell) { Factory().GenerateItem(cell, item); }

void GridManager::ClearCellAndRefresh(ICellController& cell, const Item* item) {
    cell.ClearItem(item);
    SetRefreshFlag(true);
}

// The predicate is asked now, but the collection comes after the delay and works on whatever the
// cell then holds. The refresh is requested even if nothing was collected.
void GridManager::ProcessUpperItem(GridIndex index, const std::function<bool(Item&)>& predicate, float delay) {
    ICellController* upper = &_grid(index.x, index.y + 1);
    if (!upper->LastItem() || !predicate(*upper->LastItem())) return;
    Tasks().StartDelayTask(Bind(this,
                                [this, upper] {
                                    upper->CollectInvulnerable(true);
                                    SetRefreshFlag(true);
                                }),
                           delay);
}

void GridManager::GenerateIceRandomly() {
    const IceField& ice = Local<IceField>();
    if (ice.IceCount() == 0) return;
    if (const auto target = FindSuitableIceIndex(_grid, ice.GetIceList()))
        Freeze(*target->cell, target->direction, true);
}

void GridManager::GenerateIceBySnowMan(ICellController& cell) {
    Freeze(cell, 0, false);
    PlaySound(EClipName::IceGenerate);
    Particles().SetSnowEffect(cell.Position(), 0);
}

void GridManager::Freeze(ICellController& cell, int direction, bool addObjective) {
    Item& ice = Factory().GenerateIce(addObjective);
    PlaySound(EClipName::IceSpread);
    Local<IceField>().AddToIceGroup(cell);
    // Taken before the clearing, since the effect shows the covered item's sprite; an empty cell
    // gives a default Sprite.
    const Item* covered = cell.LastItem();
    Particles().SetIceEffect(direction, cell.Position(), cell.Index().y,
                             covered ? covered->GetObjectiveSprite() : Sprite());

    // The covered item may be the last one falling, which would settle the board.
    LockRefresh();
    // OnVisaulShiftDone does not settle while the hold count is above 0.
    cell.ClearInsideItem(false, false);
    UnlockRefresh();
    cell.AttachFillItem(&ice);
    Local<IceField>().IgnoreIceGeneration();
}

void GridManager::AddCubeCellsOfColumn(int x, int startRow,
                                       const std::function<bool(const ICellController&)>& condition) {
    // startRow counts up from the column's lowest row in play: with that row at 2 and startRow 3
    // the scan begins at y 5. Cells are added to the list, so the caller must reset the suit
    // counter first.
    for (int y = _generator->LastRow().at(x) + startRow; y <= LAST_PLAY; ++y) {
        const ICellController& cell = _grid(x, y);
        if (HoldsFreeCube(cell) && (!condition || condition(cell)))
            _chanceManager->AddSuitIndex(ConvertGridIndexToIndex(x, y));
    }
}

int GridManager::AddIndexToChanceArray(const std::function<bool(const ICellController&)>& condition) {
    _chanceManager->ResetSuitCounter();
    for (int x = FIRST_PLAY; x <= LAST_PLAY; ++x) AddCubeCellsOfColumn(x, 0, condition);
    return _chanceManager->SuitCount();
}

std::vector<GridIndex> GridManager::GetShuffledIndex(int eligible, int requested, int maximum) {
    // The smallest of the three wins, with a floor of 0 because the maximum can be negative. With
    // 20 eligible, 5 requested and a maximum of 3, the list is shuffled for three and its first
    // three cells are returned.
    const int count = std::max(std::min({eligible, requested, maximum}), 0);
    if (requested < eligible) _chanceManager->ShuffleSuitArray(count);
    std::vector<GridIndex> cells;
    for (int i = 0; i < count; ++i) cells.push_back(ConvertIndexToGridIndex(_chanceManager->GetSuitIndex(i)));
    return cells;
}

CellStack GridManager::CellsCanChangeToBoost(int requestCount) {
    CellStack cells;
    // Passing the request as its own maximum leaves out the goal limit that ChooseGoalCells sets.
    for (GridIndex at : GetShuffledIndex(AddIndexToChanceArray(), requestCount, requestCount))
        cells.push_back(&_grid[at]);
    return cells;
}

GoalCells GridManager::ChooseGoalCells(int eligible, int requestCount, EItemType type, int subType) {
    _analyzer->StopHint();
    const int goalCount = Level().RemainObjectiveAchive(type, subType);
    const int countInGrid = _generator->GetCountItemInGrid(type);
    // Caps the choice at what the goal still lacks: 10 to reach with 7 in the grid allows 3 more
    // cells, while 12 in the grid gives -2 and so no cells.
    return {GetShuffledIndex(eligible, requestCount, goalCount - countInGrid), goalCount, countInGrid};
}

GoalCells GridManager::SearchGridForItemInside(int requestCount, EItemType type, int subType, int startRow,
                                               const std::vector<int>* columns) {
    // startRow has no effect on this path, which scans whole columns.
    if (!columns) return ChooseGoalCells(AddIndexToChanceArray(), requestCount, type, subType);
    _chanceManager->ResetSuitCounter();
    for (int x : *columns) AddCubeCellsOfColumn(x, startRow, {});
    return ChooseGoalCells(_chanceManager->SuitCount(), requestCount, type, subType);
}

GoalCells GridManager::GetSuitableBubbleCells(int requestCount) {
    // Cells whose transparent slot is taken are left out, since the bubble goes there.
    const int eligible = AddIndexToChanceArray([](const ICellController& cell) { return !cell.TransparentItem(); });
    return ChooseGoalCells(eligible, requestCount, EItemType::Bubble, 0);
}

ICellController* GridManager::GetSuitableSwapperPigCells(GridIndex index, std::span<ICellController* const> chosen) {
    _analyzer->StopHint();
    CellStack candidates;
    for (GridIndex step : SIDE_STEPS) {
        ICellController& cell = _grid[index + step];
        // chosen is compared by address, so a cell already in it is not returned; if no neighbour
        // is left the result is null.
        if (HoldsFreeCube(cell) && std::ranges::count(chosen, &cell) == 0) candidates.push_back(&cell);
    }
    return candidates.empty() ? nullptr : candidates[Random::Index(candidates.size())];
}

}  // namespace yumbo
