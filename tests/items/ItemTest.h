// A board on which a test deals the blows that it needs, wherever it needs them.
#pragma once

#include "support/BoardTest.h"
#include "support/ItemKinds.h"
#include "support/Strays.h"

namespace yumbo {

class ItemTest : public BoardTest {
protected:
    // Replaces the cell's inside item, uncounted. Fails the test, naming the cell, if the board cannot hold one there.
    static void Put(GridIndex at, ItemData item);
    // The smallest group of cubes, from `from` on by `step`, turning where the board ends. Gives its last cell.
    static GridIndex PutSmallestGroup(GridIndex from, GridIndex step, EColor color);
    // Hits the cell once from the side, using the cells there, and does not wait. A match and a cube's blast have the
    // given colour.
    void Deal(Strike strike, GridIndex target, EColor color = EColor::Red);
    void Hit(Strike strike, GridIndex target, EColor color = EColor::Red);
    // A move of the smallest group in the row of `at`, from there to the right, or as far right as the board allows;
    // and settles.
    void MoveAt(GridIndex at);

    static int VisibleRenderers();
};

}  // namespace yumbo
