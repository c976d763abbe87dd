/*
 * Carries items out of one stretch of column and into another, and keeps the count of free places
 * in step with the items under way. Each item sent lowers its host's count at once, joins the
 * shared traffic list and sinks through one link after another. At its host it leaves the list and
 * is attached to a cell, and the last to arrive asks for a refresh that was put off meanwhile.
 * Rows are numbered upwards, so items fall towards lower numbers.
 */
#include "board/grid/Portal.h"

#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/config/GridManagerConfigurationData.h"
#include "board/grid/BoardTemplates.h"
#include "board/item/Item.h"
#include "engine/scene/Node.h"

namespace yumbo {
namespace {

// From a cell's middle to its portal end, and from the output to where items appear.
constexpr Vec2 kInputOffset{0, -0.26f};
constexpr Vec2 kOutputOffset{0, 0.3f};
constexpr Vec2 kExitOffset{0, 0.25f};
constexpr int kEffectChildren = 2;

void Show(Node& end, Vec2 position) {
    end.SetPosition(position);
    end.SetActive(true);
}

void Sparkle(Node& end) {
    for (int i = 0; i < kEffectChildren; ++i) end.Child(i).SetActive(true);
}

}  // namespace

Portal::Portal(const GridManagerConfigurationData& config, const CellGrid& grid, PortalTraffic& traffic)
    : _grid(grid),
      _traffic(traffic),
      _inputPortalNode(InstantiateBoardTemplate(config._inputPortalTemplate, nullptr)),
      _outPortalNode(InstantiateBoardTemplate(config._outputPortalTemplate, nullptr)) {
    ResetPortal();
}

void Portal::SetInputPortal(GridIndex index) {
    _inputIndex = index;
    Show(*_inputPortalNode, _grid[index].Position() + kInputOffset);
}

void Portal::SetOutputPortal(GridIndex index) {
    _outputIndex = index;
    Show(*_outPortalNode, _grid[index].Position() + kOutputOffset);
}

void Portal::ResetPortal() {
    _inputIndex = _outputIndex = {};
    _nextLinkedPortal = _beforeLinkedPortal = nullptr;
    _minOutputY = FIRST_PLAY;
    _maxInputY = LAST_PLAY;
    _startEmptyPlace = GRID_SIZE - 1;
    _emptyPlaceCount = 0;
    _inputPortalNode->SetActive(false);
    _outPortalNode->SetActive(false);
}

// Without the check against itself, a portal whose input lies under its own output would be linked
// to itself, a chain without end.
bool Portal::Feeds(const Portal& other) const {
    return &other != this && other._inputIndex.x == _outputIndex.x && other._inputIndex.y <= _outputIndex.y;
}

void Portal::SetLinkedPortal(Portal& next) {
    next._beforeLinkedPortal = this;
    // This bound keeps the next link from taking items that stand above this output. With the
    // output in row 7 and the next input in row 3, the stretch between them is rows 3 to 7.
    next._maxInputY = _outputIndex.y;
    _nextLinkedPortal = &next;
    _minOutputY = next._inputIndex.y;
}

void Portal::FindPortalMinY() {
    // With the output in row 8 and another portal's cell in row 4, the stretch ends at row 5. If
    // none is met, the value from ResetPortal stays.
    for (int y = _outputIndex.y - 1; y > FIRST_PLAY; --y) {
        if (!_grid(_outputIndex.x, y).HasPortal()) continue;
        _minOutputY = y + 1;
        return;
    }
}

void Portal::SetStartEmptyPlace(int emptyIndex) {
    _startEmptyPlace = emptyIndex;
    _emptyPlaceCount = 0;
    for (int y = emptyIndex; y <= _outputIndex.y; ++y) _emptyPlaceCount += _grid(_outputIndex.x, y).IsUseable();
}

void Portal::FindPortalOutputEmptyCell(int emptyIndex) {
    int lowestReachable = emptyIndex;
    // With the output in row 8, a scan from row 5 and an item in row 6, the start moves to row 7
    // and at most two places are counted.
    for (int y = emptyIndex; y <= _outputIndex.y; ++y) {
        const ICellController& cell = _grid(_outputIndex.x, y);
        if (!cell.IsEmpty()) {
            lowestReachable = y + 1;
        } else if (cell.IsBlock()) {
            lowestReachable = y;
        }
    }
    SetStartEmptyPlace(lowestReachable);
}

void Portal::PullItemFromInput() {
    if (SentItemToNextPortal(*this)) _emptyPlaceCount = 0;
}

bool Portal::SentItemToNextPortal(Portal& targetPortal) {
    // The lowest item goes first. The target's count falls with each push, so the walk ends once
    // it is served, and a block further up then goes unreported.
    for (int y = _inputIndex.y; y <= _maxInputY && targetPortal.HasEmptyPlace(); ++y) {
        ICellController& cell = _grid(_inputIndex.x, y);
        if (cell.IsBlock()) return true;
        Item* item = cell.InsideItem();
        if (!item) continue;
        cell.ClearItem(item);
        PushItem(*item, targetPortal);
    }
    return false;
}

void Portal::PushItem(Item& item, Portal& hostPortal) {
    --hostPortal._emptyPlaceCount;
    _traffic.travellers.push_back(&item);
    Jump(item, hostPortal, std::nullopt);
}

void Portal::Jump(Item& item, Portal& hostPortal, std::optional<Vec2> startPosition) {
    Sparkle(*_inputPortalNode);
    Sparkle(*_outPortalNode);
    item.StartJumpToPortal(_grid(_inputIndex.x, _inputIndex.y - 1), startPosition,
                           Bind(this, [this, &hostPortal](Item* arrived) { OnJumpDone(*arrived, hostPortal); }));
}

void Portal::OnJumpDone(Item& item, Portal& hostPortal) {
    // The host must be this portal or a later link of its chain, or the item would run out of
    // links to pass through.
    if (&hostPortal != this) return _nextLinkedPortal->Jump(item, hostPortal, ExitPosition());

    std::erase(_traffic.travellers, &item);
    // Placing comes before the check below, because an item that finds no place sets isRefreshDue
    // itself.
    PlaceAtOutput(item);
    if (_traffic.travellers.empty() && std::exchange(_traffic.isRefreshDue, false))
        BoardServices::Grid().SetRefreshFlag(true);
}

void Portal::PlaceAtOutput(Item& item) {
    for (; _startEmptyPlace <= _outputIndex.y; ++_startEmptyPlace) {
        ICellController& cell = _grid(_outputIndex.x, _startEmptyPlace);
        if (!cell.IsUseable() || !cell.IsEmpty()) continue;
        // The return skips the loop's own step, so the row moves on here for the next arrival.
        ++_startEmptyPlace;
        cell.AttachInsideItem(&item, false);
        item.StartMoveing(cell, ExitPosition(), nullptr);
        return;
    }
    // Something has taken the item's place during its journey. It may have been the last to move, so the board is
    // asked to settle.
    Log::Warning("OnJumpDone Error ,emptyplace {} level:{}", _startEmptyPlace, BoardServices::Level().LevelId());
    item.DisableSceneObject();
    _traffic.isRefreshDue = true;
}

Vec2 Portal::ExitPosition() const { return _outPortalNode->Position() + kExitOffset; }

}  // namespace yumbo
