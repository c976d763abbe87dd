// One numbered portal: items leave the bottom of one stretch of column through its input, and enter the top of another
// through its output. Where that second stretch ends in the next portal's input, the two are links of a chain, and an
// item may pass through several portals on the way to its host, the portal whose output it is meant for.
//
// The shifter owns the portals and decides, at each refresh, which of them needs how many items.
#pragma once

#include <optional>
#include <vector>

#include "board/api/CellGrid.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace yumbo {

class Node;
struct GridManagerConfigurationData;

// The items that are inside the portals, and so in no cell.
struct PortalTraffic {
    std::vector<Item*> travellers;
    // A refresh found the portals busy; the last traveller to arrive asks for another.
    bool isRefreshDue = false;
};

class Portal final : public Object {
public:
    Portal(const GridManagerConfigurationData& config, const CellGrid& grid, PortalTraffic& traffic);

    void SetInputPortal(GridIndex index);
    void SetOutputPortal(GridIndex index);
    void ResetPortal();

    GridIndex InputIndex() const { return _inputIndex; }
    GridIndex OutputIndex() const { return _outputIndex; }
    // The bottom row of the stretch that the output fills.
    int MinY() const { return _minOutputY; }
    bool HasEmptyPlace() const { return _emptyPlaceCount > 0; }

    Portal* NextPortal() const { return _nextLinkedPortal; }
    Portal* BeforePortal() const { return _beforeLinkedPortal; }
    // Whether the other's input lies at or below this output.
    bool Feeds(const Portal& other) const;
    void SetLinkedPortal(Portal& next);
    // For the last link of a chain.
    void FindPortalMinY();

    // Both note how many items the output waits for, from this row up: the free cells above the last item, or all.
    void FindPortalOutputEmptyCell(int emptyIndex);
    void SetStartEmptyPlace(int emptyIndex);

    // Takes what this portal waits for from above its input. A block there ends the waiting.
    void PullItemFromInput();
    // The same on behalf of a later link. True when a block was in the way.
    bool SentItemToNextPortal(Portal& targetPortal);
    void PushItem(Item& item, Portal& hostPortal);

private:
    void Jump(Item& item, Portal& hostPortal, std::optional<Vec2> startPosition);
    void OnJumpDone(Item& item, Portal& hostPortal);
    void PlaceAtOutput(Item& item);
    Vec2 ExitPosition() const;

    const CellGrid& _grid;
    PortalTraffic& _traffic;
    Ref<Node> _inputPortalNode;
    Ref<Node> _outPortalNode;
    GridIndex _inputIndex;
    GridIndex _outputIndex;
    Portal* _nextLinkedPortal = nullptr;
    Portal* _beforeLinkedPortal = nullptr;
    int _minOutputY = FIRST_PLAY;
    int _maxInputY = LAST_PLAY;            // The top row of the stretch above the input.
    int _startEmptyPlace = GRID_SIZE - 1;  // The row that receives the next item.
    int _emptyPlaceCount = 0;
};

}  // namespace yumbo
