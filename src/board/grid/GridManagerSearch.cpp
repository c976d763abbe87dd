// The grid manager's searches. Each returns a list of its own, because a blast may set off another while its list is
// still being walked.
#include <algorithm>

#include "board/api/EItemType.h"
#include "board/api/GroupRules.h"
#include "board/boosts/Boost.h"
#include "board/cubes/Bead.h"
#include "board/grid/GridManager.h"

namespace yumbo {
namespace {

constexpr GridIndex kAlongRow{1, 0};
constexpr GridIndex kAlongColumn{0, 1};
// The id of the entries that are cleared first, at the start's own place.
constexpr int kOriginId = -1;

// Visits the play cells on both sides of `start` at this distance along an axis, the left or lower one first.
template <class Visit>
void VisitPair(GridIndex start, GridIndex axis, int distance, Visit visit) {
    const GridIndex offset{axis.x * distance, axis.y * distance};
    for (GridIndex at : {start - offset, start + offset}) {
        if (at.IsInPlayArea()) visit(at);
    }
}

bool Fits(const Item* item, ItemData key) { return item && key.Matches(item->Type(), item->SubType()); }

bool IsRightItem(const ICellController& cell, ItemData key) {
    return Fits(cell.LastItem(), key) || Fits(cell.TransparentItem(), key.ItemType());
}

}  // namespace

RemoveableGroups GridManager::ReserveLine(ICellController& start, GridIndex axis) {
    // The start is listed first even when it is empty; other empty cells are skipped.
    RemoveableGroups line{{&start, kOriginId}};
    for (int distance = 1; distance < PLAY_SIZE; ++distance) {
        VisitPair(start.Index(), axis, distance, [&](GridIndex at) {
            // Cells at equal distance share an id: both neighbours of the start get 0, and cells
            // three steps away get 2.
            if (!_grid[at].IsEmpty()) line.push_back({&_grid[at], distance - 1});
        });
    }
    for (const RemoveableGroup& entry : line) entry.targetCell->ReserveCell();
    return line;
}

RemoveableGroups GridManager::GetCellInVerticalDirection(ICellController& start) {
    return ReserveLine(start, kAlongColumn);
}

RemoveableGroups GridManager::GetCellInHorizontalDirection(ICellController& start) {
    return ReserveLine(start, kAlongRow);
}

// Unlike ReserveLine, this leaves out the start, keeps empty cells and reserves nothing. The
// result is ordered by distance, the row pair before the column pair.
RemoveableGroups GridManager::GetCellInTwoDirectionSorted(ICellController& start) {
    RemoveableGroups cross;
    for (int distance = 1; distance < PLAY_SIZE; ++distance) {
        for (GridIndex axis : {kAlongRow, kAlongColumn}) {
            VisitPair(start.Index(), axis, distance,
                      [&](GridIndex at) { cross.push_back({&_grid[at], distance - 1}); });
        }
    }
    return cross;
}

// Two bands, three cells wide, cross at the start. The three by three block at the crossing lies
// in both and is listed twice: for a start at (4, 4), the cell (5, 4) has id 0 in the row band and
// kOriginId in the column band.
RemoveableGroups GridManager::GetThickCellLineInTwoDirectionSorted(ICellController& start) {
    RemoveableGroups bands;
    const auto addBand = [&](GridIndex along, GridIndex across, int firstId) {
        const auto addStrip = [&](GridIndex middle, int id) {
            for (GridIndex at : {middle - across, middle, middle + across}) {
                if (at.IsInPlayArea()) bands.push_back({&_grid[at], id});
            }
        };
        addStrip(start.Index(), kOriginId);
        for (int distance = 1; distance < PLAY_SIZE; ++distance) {
            VisitPair(start.Index(), along, distance, [&](GridIndex at) { addStrip(at, firstId + distance - 1); });
        }
    };
    addBand(kAlongRow, kAlongColumn, 0);
    addBand(kAlongColumn, kAlongRow, RemoveableGroup::kSecondBandId);
    return bands;
}

// Vertical runs bottom to top, Horizontal right to left. Another type gets the row and then the
// column from the top down, so the cell at start is listed twice. Empty cells are not filtered
// out.
CellStack GridManager::GetCellInLine(GridIndex start, ETypeRoket type) {
    CellStack cells;
    if (type == ETypeRoket::Vertical) {
        for (int y = FIRST_PLAY; y <= LAST_PLAY; ++y) cells.push_back(&_grid(start.x, y));
        return cells;
    }
    for (int x = LAST_PLAY; x >= FIRST_PLAY; --x) cells.push_back(&_grid(x, start.y));
    if (type == ETypeRoket::Horizontal) return cells;
    for (int y = LAST_PLAY; y >= FIRST_PLAY; --y) cells.push_back(&_grid(start.x, y));
    return cells;
}

CellStack GridManager::GetCellsAround(ICellController& center, int radius) {
    CellStack cells;
    for (GridIndex at : PLAY_CELLS) {
        const GridIndex offset = at - center.Index();
        // The area is a square that includes the centre: radius 1 gives up to nine cells.
        if (std::abs(offset.x) <= radius && std::abs(offset.y) <= radius && _grid[at].IsUseable())
            cells.push_back(&_grid[at]);
    }
    return cells;
}

CellStack GridManager::GetAllCellsAround(ICellController& center) {
    CellStack cells;
    for (GridIndex at : PLAY_CELLS) cells.push_back(&_grid[at]);
    // The sort key is the squared distance, so offset (1, 1) with 2 comes before (2, 0) with 4.
    // Being stable, the sort keeps the PLAY_CELLS order among equals.
    std::ranges::stable_sort(
        cells, {}, [&](const ICellController* cell) { return (cell->Index() - center.Index()).SqrMagnitude(); });
    return cells;
}

CellStack GridManager::SearchForItem(ICellController& center, ItemData key) {
    CellStack cells;
    for (GridIndex at : PLAY_CELLS) {
        const Item* item = _grid[at].LastItem();
        if (!item || item->SubType() != key.ItemSubType()) continue;
        const EItemType type = item->Type();
        if (type == key.ItemType() || type == EItemType::BombBead || type == EItemType::ColorChangeableBead)
            cells.push_back(&_grid[at]);
    }
    // Added last without a test, since the centre need not hold a matching item.
    cells.push_back(&center);
    return cells;
}

CellStack GridManager::SearchForItem(ItemData key) {
    CellStack cells;
    for (GridIndex at : PLAY_CELLS) {
        ICellController& cell = _grid[at];
        // A transparent item hides what is under it here, unlike in IsRightItem, which tests both.
        if (Fits(cell.TransparentItem() ? cell.TransparentItem() : cell.LastItem(), key)) cells.push_back(&cell);
    }
    return cells;
}

// Breadth first, without the start.
CellStack GridManager::ConnectedCells(GridIndex start, const std::function<bool(const ICellController&)>& joins) const {
    CellStack found;
    GridOf<bool> isExamined;
    const auto expandNeighbors = [&](GridIndex at) {
        for (GridIndex step : SIDE_STEPS) {
            const GridIndex next = at + step;
            // Marked before the test, so joins is asked at most once for each cell and refused
            // cells are not looked at again.
            if (!std::exchange(isExamined[next], true) && joins(_grid[next])) found.push_back(&_grid[next]);
        }
    };
    isExamined[start] = true;
    expandNeighbors(start);
    // The list grows while it is walked, which is why the loop goes by index and reads the size
    // anew.
    for (size_t i = 0; i < found.size(); ++i) expandNeighbors(found[i]->Index());
    return found;
}

// Keeps the two highest priorities. With priority 1 at the start and neighbours 3 and 2, 3 becomes
// first and pushes 1 to second, then 2 replaces 1. On a tie the boost met earlier stays. Without a
// boost at the start, firstBoost is null and cells is empty.
BoostCluster GridManager::SearchForNeighbourBoosts(ICellController& start) {
    BoostCluster cluster{.firstBoost = start.BoostInside()};
    if (!cluster.firstBoost) {
        Log::Error("There is no boost at {} to combine; it may have been hit by another boost",
                   start.Index().ToString());
        return cluster;
    }
    cluster.cells = ConnectedCells(start.Index(),
                                   [](const ICellController& cell) { return dynamic_cast<Boost*>(cell.LastItem()); });
    for (ICellController* cell : cluster.cells) {
        cell->CollectTransparentItem(true, nullptr);
        Boost* boost = cell->BoostInside();
        if (boost->Priority() > cluster.firstBoost->Priority()) {
            cluster.secondBoost = std::exchange(cluster.firstBoost, boost);
        } else if (!cluster.secondBoost || boost->Priority() > cluster.secondBoost->Priority()) {
            cluster.secondBoost = boost;
        }
    }
    cluster.cells.push_back(&start);
    return cluster;
}

CellStack GridManager::GetCellSameItem(GridIndex start, ItemData key) {
    CellStack cells = ConnectedCells(start, [key](const ICellController& cell) { return IsRightItem(cell, key); });
    // The start only gives the place; its own item may fail to match and is then left out.
    if (IsRightItem(_grid[start], key)) cells.push_back(&_grid[start]);
    return cells;
}

void GridManager::ExpandToyNeighbors(GridIndex at, EColor color, CellStack& frontier) {
    for (GridIndex step : SIDE_STEPS) {
        ICellController& neighbor = _grid[at + step];
        ENodeState& state = _explorerSet[at + step];
        // Comes before the tests, so cells rejected below are recorded for a hit as well.
        _manipulatedCell.push_back(&neighbor);
        if (state != ENodeState::Free || !neighbor.IsUseable() || neighbor.IsEmpty()) continue;
        // An occupied neighbour is marked whatever its colour, for the first-time hit later; only
        // beads of the group's colour extend the search.
        state = ENodeState::Expand;
        const auto* bead = dynamic_cast<const Bead*>(neighbor.LastItem());
        if (bead && bead->ItemColor() == color) frontier.push_back(&neighbor);
    }
}

// The start must hold a bead. The group doubles as the search queue and grows while it is walked.
// Marks and readings stay in the members until ResetExpolorerSetAndDestroy takes them; ClearStack
// does not remove them, and leftover marks would keep cells out of the next search.
CellStack GridManager::GetSameBeadCell(ICellController& start) {
    const EColor color = start.BeadInside()->ItemColor();
    CellStack group{&start};
    _explorerSet[start.Index()] = ENodeState::Include;
    _manipulatedCell.push_back(&start);
    for (size_t i = 0; i < group.size(); ++i) ExpandToyNeighbors(group[i]->Index(), color, group);

    if (!IsPlayableGroup(group.size())) group.clear();
    for (ICellController* cell : group) {
        // Overwrites Expand, so group cells do not count as first-time neighbours.
        _explorerSet[cell->Index()] = ENodeState::Include;
        cell->CollectTransparentItem(true, nullptr);
    }
    _stackSearchResult = group;
    return group;
}

// Adds one cell to the blast without spreading: neighbours of the same colour land in a frontier
// that is thrown away. Repeated calls build up _stackSearchResult.
void GridManager::CollectAroundCell(ICellController& start) {
    CellStack unusedFrontier;
    _explorerSet[start.Index()] = ENodeState::Include;
    _manipulatedCell.push_back(&start);
    ExpandToyNeighbors(start.Index(), start.BeadInside()->ItemColor(), unusedFrontier);
    _stackSearchResult.push_back(&start);
    start.CollectTransparentItem(true, nullptr);
}

void GridManager::ResetExpolorerSetAndDestroy(EColor targetColor) {
    // Taken over first, so that an item's reaction may start a search of its own.
    const CellStack blasted = std::exchange(_stackSearchResult, {});
    const CellStack touched = std::exchange(_manipulatedCell, {});
    GridOf<ENodeState> states = std::exchange(_explorerSet, {});
    // A lone cell deals no hits. A tapped group too small to clear has left the stack empty already.
    if (blasted.size() < 2) return;

    for (ICellController* cell : touched) {
        // Only the first reading of a marked neighbour yields true: one that touches two group
        // cells gets true, then false. Group cells are in state Include and get false throughout.
        const bool isFirstTime = std::exchange(states[cell->Index()], ENodeState::Free) == ENodeState::Expand;
        cell->BlastLastItem(targetColor, isFirstTime, nullptr, &blasted);
    }
}

}  // namespace yumbo
