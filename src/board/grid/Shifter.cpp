/*
 * Settles the columns by gravity, tops them up with new items and then feeds the portals.
 * FillDownCells records each column's lowest open row, filling a column starts there and records
 * how many items it made, and FillDownPortals carries on from that count, so a refresh needs them
 * in this order. A chain of portals is served from its last link back to its first, while
 * _emptyPortals holds the links that still wait. What the board cannot give them is generated
 * above the first link.
 */
#include "board/grid/Shifter.h"

#include "board/config/GridManagerConfigurationData.h"
#include "board/data/LevelData.h"
#include "board/generation/Generator.h"
#include "board/item/Item.h"
#include "engine/core/Random.h"
#include "framework/events/IEventManager.h"

namespace yumbo {
namespace {

// The first new item of a whole column starts this many cells above the world's origin, and each further one a cell
// higher. A column that ends lower starts its line as much lower, so that it crosses no more hidden sky.
constexpr int ITEM_GENERATION_STEP_HEIGHT = 5;
// The spread is small enough to keep the items in order: a multiplier of 5 gives 5.5 to 5.75 cells
// and 6 gives 6.6 to 6.9. Neighbouring ranges first touch at 22 and 23, where both reach 25.3.
constexpr float kMinSpacing = 1.1f;
constexpr float kMaxSpacing = 1.15f;

}  // namespace

Shifter::Shifter(const CellGrid& grid, Generator& generator, const GridManagerConfigurationData& config)
    : _grid(grid), _generator(generator), _cellSizeY(config.CellSizeY()) {
    for (int i = 0; i < LevelData::kMaxPortals; ++i)
        _portals.push_back(std::make_unique<Portal>(config, grid, _traffic));
}

void Shifter::FillDownCells(int minX, int maxX, const ColumnRows& startY) {
    for (int x = minX; x < maxX; ++x) _emptyIndexPerColumn[x] = SortColumn(x, _portalOutputY[x], LAST_PLAY, startY[x]);
    Events().BroadcastEvent(ETypeEvent::OnStartShifterFillDown);
}

// Returns the lowest row that can be filled from above `topY`, which is above `topY` if there is none.
int Shifter::SortColumn(int column, int portalY, int topY, int startY) {
    const auto nextSlot = [&](int y) {
        for (y = std::max(y, portalY); y <= topY; ++y) {
            const ICellController& cell = _grid(column, y);
            if (cell.IsEmpty() && cell.IsUseable() && !cell.IsReserve()) break;
        }
        return y;
    };

    int slot = nextSlot(startY);
    // Take topY 5, rows 1 and 5 empty, items in rows 2 and 4, and a hole in row 3. The first item
    // drops to row 1, the second passes the hole to row 2, and row 4 is returned.
    for (int y = slot + 1; y <= topY; y = std::max(y, slot) + 1) {
        const ICellController& cell = _grid(column, y);
        if (cell.IsBlock() || cell.IsReserve()) {
            // Nothing may fall past this cell, so the open slots beneath it are given up and the
            // search starts again from here.
            slot = nextSlot(y);
        } else if (!cell.IsEmpty()) {
            SwapCells(slot, y, column);
            slot = nextSlot(slot);
        }
    }
    return slot;
}

void Shifter::SwapCells(int minY, int maxY, int column) {
    ICellController& lower = _grid(column, minY);
    ICellController& upper = _grid(column, maxY);
    Item* item = upper.InsideItem();
    upper.AttachInsideItem(nullptr, false);
    lower.AttachInsideItem(item, false);
    item->StartMoveing(lower, nullptr);
}

void Shifter::FillColumn(int column) { FillColumn(column, _emptyIndexPerColumn[column], 0, false); }

void Shifter::FillColumnInstantly(int column) { FillColumn(column, _emptyIndexPerColumn[column], 0, true); }

void Shifter::FillColumn(int column, int startY, int counter, bool isInstant) {
    for (int y = startY; y <= LAST_PLAY && !_grid(column, y).IsReserve(); ++y) {
        ICellController& cell = _grid(column, y);
        if (!cell.IsUseable() || !cell.IsEmpty() || y <= _portalOutputY[column]) continue;
        Item& item = _generator.GenerateRandomItem(column, y);
        cell.AttachInsideItem(&item, isInstant);
        if (!isInstant) item.StartMoveing(cell, {cell.Position().x, SpawnHeight(column, counter)}, nullptr);
        ++counter;
    }
    _spawnedPerColumn[column] = counter;
}

float Shifter::SpawnHeight(int column, int counter) const {
    int top = LAST_PLAY;
    while (top > 1 && !_grid(column, top).IsUseable()) --top;
    // With cells one unit high and the top two rows unusable this is 2, and the first item starts
    // at 3.5 to 3.75 instead of 5.5 to 5.75.
    const float below = _grid(column, LAST_PLAY).Position().y - _grid(column, top).Position().y;
    return Random::Range(kMinSpacing, kMaxSpacing) * _cellSizeY *
               static_cast<float>(counter + ITEM_GENERATION_STEP_HEIGHT) -
           below;
}

void Shifter::SetPortal(int id, GridIndex at, EPortalState portalState) {
    // Ids start at 1, and at() throws for 0 or an id beyond the portals built, before the counter
    // changes. The counter is the highest id seen, so a gap in the ids would bring an unplaced
    // portal into the linking.
    Portal& portal = *_portals.at(id - 1);
    _portalCounter = std::max(_portalCounter, id);
    portalState == EPortalState::Input ? portal.SetInputPortal(at) : portal.SetOutputPortal(at);
}

void Shifter::StartSortingPortals(ColumnRows& lastRow) {
    for (int i = 0; i < _portalCounter; ++i) {
        Portal& portal = *_portals[i];
        const auto [inputX, inputY] = portal.InputIndex();
        if (lastRow[inputX] == inputY) lastRow[inputX] = 0;

        // A successor is sought at the next number and then half the count further on. With six
        // portals, entry 0 tries entry 1 and then entry 3, and the first that fits is kept.
        for (int candidate : {i + 1, i + _portalCounter / 2}) {
            if (portal.NextPortal() || candidate >= _portalCounter) continue;
            if (portal.Feeds(*_portals[candidate])) portal.SetLinkedPortal(*_portals[candidate]);
        }
        if (!portal.NextPortal()) portal.FindPortalMinY();

        const auto [outputX, outputY] = portal.OutputIndex();
        _portalOutputY[outputX] = std::max(_portalOutputY[outputX], outputY + 1);
    }
}

void Shifter::ClearPortals() {
    // Travellers go first, since one that arrived at a portal already reset would find no next
    // link.
    DropTravellers();
    for (int i = 0; i < _portalCounter; ++i) _portals[i]->ResetPortal();
    _portalCounter = 0;
    _portalOutputY = {};
}

void Shifter::DropTravellers() {
    for (Item* item : std::exchange(_traffic, {}).travellers) item->DisableSceneObject();
}

void Shifter::FillDownPortals() {
    // The cells that travellers are bound for still look empty, and would be served twice.
    if (!_traffic.travellers.empty()) {
        _traffic.isRefreshDue = true;
        return;
    }
    for (int i = _portalCounter - 1; i >= 0; --i) {
        if (!_portals[i]->NextPortal()) FillPortalInput(*_portals[i]);
    }
}

void Shifter::FillPortalInput(Portal& lastLink) {
    _emptyPortals.clear();
    Portal* firstLink = nullptr;
    for (Portal* link = &lastLink; link; link = link->BeforePortal()) {
        ServeFromInput(*link);
        firstLink = link;
    }

    const auto [column, inputY] = firstLink->InputIndex();
    int counter = _spawnedPerColumn[column];
    const int emptyY = SortColumn(column, 0, LAST_PLAY, inputY);
    // Equality means that the input's own cell is open and nothing above can fall into it, so the
    // waiting links get new items. A block or a remaining item gives a higher row, and none are
    // sent.
    if (emptyY == inputY) {
        for (Portal* waiting : _emptyPortals) counter = GenerateItemForPortal(*firstLink, *waiting, counter);
    }
    // The column's own refill queues behind the portals' items: after 2 earlier ones and 3 for the
    // portals, it starts at counter 5.
    FillColumn(column, emptyY, counter, false);
}

// What stands above a link's input goes first to the later links that wait, and then to its own output.
void Shifter::ServeFromInput(Portal& portal) {
    while (!_emptyPortals.empty()) {
        Portal& target = *_emptyPortals.front();
        if (portal.SentItemToNextPortal(target)) {
            // Nothing from this link or an earlier one can get past the block, so the later links
            // stop waiting.
            _emptyPortals.clear();
        } else if (!target.HasEmptyPlace()) {
            _emptyPortals.pop_front();
        } else {
            // The later links have drained this one's output.
            portal.SetStartEmptyPlace(portal.MinY());
            _emptyPortals.push_back(&portal);
            return;
        }
    }
    const auto [column, outputY] = portal.OutputIndex();
    // The output's stretch must settle before its places are counted, because only cells above its
    // last item count and gaps beneath would be missed.
    portal.FindPortalOutputEmptyCell(SortColumn(column, 0, outputY, portal.MinY()));
    portal.PullItemFromInput();
    if (portal.HasEmptyPlace()) _emptyPortals.push_back(&portal);
}

int Shifter::GenerateItemForPortal(Portal& portal, Portal& targetPortal, int itemCounter) {
    const GridIndex input = portal.InputIndex();
    for (; targetPortal.HasEmptyPlace(); ++itemCounter) {
        Item& item = _generator.GenerateRandomItem(input.x, itemCounter);
        item.SetPosition({_grid[input].Position().x, SpawnHeight(input.x, itemCounter)});
        item.SetSortLayer(input.y);
        portal.PushItem(item, targetPortal);
    }
    return itemCounter;
}

}  // namespace yumbo
