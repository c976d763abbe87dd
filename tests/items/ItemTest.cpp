/*
 * Places items straight on to the running board and strikes a chosen cell the way a player would.
 * Deal arranges a boost or a group beside the target and taps it, or runs the hammer's steps
 * directly; Hit does the same and then waits for the board to settle. Everything placed goes
 * through Put, which replaces an item without counting it and throws when the cell cannot be used.
 */
#include "ItemTest.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "board/api/EItemType.h"
#include "board/api/GroupRules.h"
#include "board/item/IceField.h"
#include "engine/core/Local.h"
#include "engine/gfx/Renderer.h"

namespace yumbo {

void ItemTest::Put(GridIndex at, ItemData item) {
    // The play area is tested first, so the grid is never asked for a cell outside it.
    if (!at.IsInPlayArea() || !Grid().GetCell(at).IsUseable())
        throw std::invalid_argument(
            fmt::format("The fixture puts {} on ({}, {}), which is no usable cell; the board is:\n{}",
                        ItemTypeName(item.ItemType()), at.x, at.y, Picture()));
    ICellController& cell = Grid().GetCell(at);
    if (Item* old = cell.InsideItem()) old->DisableSceneObject();
    Grid().GenerateItem(item, cell);
}

void ItemTest::Deal(Strike strike, GridIndex target, EColor color) {
    // The blow comes from the left where two cells fit there: for (3,1) near is (2,1) and far is
    // (1,1). For a target in columns 1 and 2 it comes from the right.
    const GridIndex side{target.x > 2 ? -1 : 1, 0};
    const GridIndex near = target + side;
    const GridIndex far = near + side;
    switch (strike) {
        case Strike::Rocket: Put(near, {EItemType::Rocket, static_cast<int>(ETypeRoket::Horizontal)}); break;
        case Strike::Bomb: Put(near, EItemType::Bomb); break;
        case Strike::Cube:
            // It hits the sides only if it clears two cubes or more.
            Put(far + GridIndex{0, 1}, {EItemType::Bead, color});
            Put(near, {EItemType::Bead, color});
            Put(far, {EItemType::Cube, color});
            // The cube itself is tapped, and returning here skips the tap on the near cell that
            // rocket and bomb share below.
            return Tap(far.x, far.y);
        case Strike::Match: {
            const GridIndex last = PutSmallestGroup(near, side, color);
            return Tap(last.x, last.y);
        }
        case Strike::Hammer: {
            // What the power-up does when its blow lands.
            ICellController& cell = Grid().GetCell(target);
            // Like the power-up, this does nothing to an empty cell or to an item that refuses the
            // hammer, so a test sees an unchanged board and no error.
            if (!cell.LastItem() || !cell.LastItem()->CanExecuteByHammer()) return;
            hud.SetLockInput();
            Local<IceField>().IgnoreIceGeneration();
            cell.CollectLastItem(true, nullptr);
            return Grid().SetRefreshFlag(true);
        }
    }
    Tap(near.x, near.y);
}

void ItemTest::Hit(Strike strike, GridIndex target, EColor color) {
    Deal(strike, target, color);
    Settle();
}

GridIndex ItemTest::PutSmallestGroup(GridIndex from, GridIndex step, EColor color) {
    const auto isFree = [](GridIndex at) { return at.IsInPlayArea() && Grid().GetCell(at).IsUseable(); };
    std::vector<GridIndex> group{from};
    while (static_cast<int>(group.size()) < kSmallestGroup) {
        const GridIndex last = group.back();
        // Where the board ends, the group turns up, or else down.
        GridIndex next = last + step;
        // Starting at (2,1) and going left, a group of three takes (1,1) and then, as (0,1) is off
        // the board, (1,2). The turn down is not checked here; if it fails too, Put throws and
        // names the cell.
        for (GridIndex turn : {GridIndex{0, 1}, GridIndex{0, -1}}) {
            if (!isFree(next) || std::ranges::count(group, next) > 0) next = last + turn;
        }
        group.push_back(next);
    }
    // Cells are filled only after the whole path is known.
    for (GridIndex at : group) Put(at, {EItemType::Bead, color});
    return group.back();
}

void ItemTest::MoveAt(GridIndex at) {
    const auto fits = [](GridIndex start) {
        for (int x = 0; x < kSmallestGroup; ++x) {
            const GridIndex cell = start + GridIndex{x, 0};
            if (!cell.IsInPlayArea() || !Grid().GetCell(cell).IsUseable()) return false;
        }
        return true;
    };
    // Slides left by at most the group's size less one, so the tapped cell stays inside the group.
    // On a board five wide, a group of three asked for at column 5 starts at column 3.
    GridIndex start = at;
    while (!fits(start) && start.x > at.x - kSmallestGroup + 1) start = start - GridIndex{1, 0};
    PutSmallestGroup(start, {1, 0}, EColor::Orange);
    TapAndSettle(at.x, at.y);
}

int ItemTest::VisibleRenderers() { return static_cast<int>(AllActive<Renderer>().size()); }

}  // namespace yumbo
