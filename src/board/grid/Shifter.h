// Gravity, the refill from above, and the refill through portals. Items fall straight down, through holes but never
// past a block or a reserved cell. An item belongs to its new cell at once; only its picture takes time to get there.
// The grid manager owns the shifter.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "board/grid/Portal.h"

namespace yumbo {

class Generator;

class Shifter {
public:
    Shifter(const CellGrid& grid, Generator& generator, const GridManagerConfigurationData& config);

    // Gravity for the columns minX to maxX - 1, each from its start row.
    void FillDownCells(int minX, int maxX, const ColumnRows& startY);
    // Fill what the last gravity left empty at the top of a column.
    void FillColumn(int column);
    void FillColumnInstantly(int column);
    void FillDownPortals();

    int PortalCount() const { return _portalCounter; }
    void SetPortal(int id, GridIndex at, EPortalState portalState);
    // Links the chains. A column that ends in a portal gets `lastRow` 0: it has no bottom to collect items at.
    void StartSortingPortals(ColumnRows& lastRow);
    void ClearPortals();
    // Returns the items that are inside portals to their pools.
    void DropTravellers();

private:
    int SortColumn(int column, int portalY, int topY, int startY);
    void SwapCells(int minY, int maxY, int column);
    void FillColumn(int column, int startY, int counter, bool isInstant);
    // World units; `counter` items of the column came before in this refresh.
    float SpawnHeight(int column, int counter) const;

    void FillPortalInput(Portal& lastLink);
    void ServeFromInput(Portal& portal);
    int GenerateItemForPortal(Portal& portal, Portal& targetPortal, int itemCounter);

    const CellGrid& _grid;
    Generator& _generator;
    float _cellSizeY;
    ColumnRows _emptyIndexPerColumn{};  // The lowest row that gravity left for the refill.
    ColumnRows _spawnedPerColumn{};     // In this refresh; later items start higher.
    ColumnRows _portalOutputY{};        // The row above the column's highest output; portals fill what lies below.

    PortalTraffic _traffic;
    std::vector<std::unique_ptr<Portal>> _portals;  // Portal number n is entry n - 1.
    int _portalCounter = 0;
    std::deque<Portal*> _emptyPortals;  // The links of the chain being served that still wait for items.
};

}  // namespace yumbo
