// The fixture's own placements: one that the board cannot hold fails the test with the cell and the board, rather
// than reaching an item factory with no cell to build on.
#include "ItemTest.h"
#include "board/api/EItemType.h"

namespace yumbo {
namespace {

using FixtureTest = ItemTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(FixtureTest, APlacementOnNoUsableCellFailsAndNamesIt) {
    Start("p . p");
    for (GridIndex at : {GridIndex{2, 1}, {0, 1}, {4, 1}, {1, 2}}) {
        EXPECT_THAT([&] { Put(at, {EItemType::Bead, EColor::Red}); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(fmt::format("({}, {})", at.x, at.y))));
    }
    EXPECT_THAT([] { TakeOut({{2, 1}}); }, ThrowsMessage<std::invalid_argument>(HasSubstr("p . p")));
    EXPECT_EQ(Picture(), "p . p");
}

}  // namespace
}  // namespace yumbo
