// A board on which a test deals the blows that it needs, wherever it needs them.
#pragma once

#include "support/BoardTest.h"
#include "support/ItemKinds.h"
#include "support/Strays.h"

namespace yumbo {

class ItemTest : public BoardTest {
protected:
    // Replaces the cell's inside item, uncounted.
    static void Put(GridIndex at, ItemData item);
    // Hits the cell once from the side, using the two cells there, and does not wait. A match and a cube's blast have
    // the given colour.
    void Deal(Strike strike, GridIndex target, EColor color = EColor::Red);
    void Hit(Strike strike, GridIndex target, EColor color = EColor::Red);
    // A move that clears two cubes, at `at` and to its right, and settles.
    void MoveAt(GridIndex at);

    static int VisibleRenderers();
};

}  // namespace yumbo
