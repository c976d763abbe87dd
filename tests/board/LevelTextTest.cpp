/*
 * Checks the text form of a level in both directions, and the validation behind it. One sample,
 * kEverything, goes through ParseLevel into a LevelData whose cells, items and groups are compared
 * with known values, and back through WriteLevel to the same text. Faulty texts must throw a
 * LevelTextError that gives line and reason, while levels spoiled after parsing go straight to
 * ValidateLevel. The expected values follow from kEverything, so a change to that text must be
 * carried into the tests that use it.
 */
#include <gtest/gtest.h>

#include "board/api/EItemType.h"
#include "board/data/LevelText.h"
#include "board/data/LevelValidation.h"

namespace yumbo {
namespace {

// Uses every statement, in the writer's own spelling.
constexpr const char* kEverything = R"(moves 22
stars 6000 14000 22000
goal red 20
goal Doll:1 2 after Lego
group ? red*2 blue*0.5 cycle=red,blue
group ?1 Doll:1 chance=0.2 limit=1 if dolls<1 and columns=4,6 and cake
group ?2 JamJar drop=no mix=green if moves>=5 or ufos&3
pot Ball*3 green*1
key L Lego/2
key P PepsiBox:red
key B2 BombBead:green/12
queue 4 r ?1 _ B2
board
.   ?>1 ?1  ?<1
?~  V!  P   P
L   _   P   P
)";

TEST(LevelTextTest, PackedWordsKeepTheirLayout) {
    // 198658 is 3 * 65536 + 4 * 512 + 2: the piece starts at bit 16 and the colour at bit 9, above
    // the kind. The index below packs as 7 * 65536 + 3.
    EXPECT_EQ(ItemData(EItemType::Bead, 4, 3).Word(), 198658u);
    EXPECT_EQ(IndexData(3, 7).Word(), 458755u);
    // The data of the cell type starts at bit 4, the portal state at bit 13 (8192) and the portal
    // number at bit 15 (32768).
    const CellData cell(1u + 2 * 16 + 1 * 8192 + 5 * 32768);
    EXPECT_EQ(cell.CellType(), ECellType::Dynamic);
    EXPECT_EQ(cell.CellTypeData(), 2);
    EXPECT_EQ(cell.CellPortalState(), EPortalState::Input);
    EXPECT_EQ(cell.CellPortalID(), 5);
}

TEST(LevelTextTest, CentresTheBoardAndListsStaticItemsInBuildingOrder) {
    const LevelData level = ParseLevel(kEverything);

    EXPECT_EQ(level.Width(), 4);
    // Four columns land on 3 to 6 and three rows on 4 to 6, the first row of text on top. So {3,
    // 6} is the leading '.' and {4, 4} the '_' of the last row.
    EXPECT_EQ(level.CellAt({3, 6}).CellType(), ECellType::Ignore);
    EXPECT_EQ(level.CellAt({4, 4}).CellType(), ECellType::Empty);
    EXPECT_EQ(level.CellAt({5, 6}), CellData(ECellType::Dynamic, 1));
    EXPECT_EQ(level.CellAt({6, 6}).CellPortalState(), EPortalState::Output);
    const auto box = [](int piece) { return ItemData(EItemType::PepsiBox, EColor::Red, piece); };
    // The list runs column by column from the left: L in column 3, V in column 4, then pieces 1
    // and 3 of the box in column 5 and pieces 2 and 4 in column 6.
    EXPECT_EQ(level.items,
              (std::vector<ItemData>{{EItemType::Lego, 0, 2}, {EItemType::Rocket, 1}, box(1), box(3), box(2), box(4)}));
    EXPECT_EQ(level.transparentItems.at(1).index, IndexData(4, 5));
    // Columns are kept as a bit mask, so columns=4,6 gives 16 + 64 = 80.
    EXPECT_EQ(level.randomGroups.at(1).randomConditions.at(1).ConditionData(), (1 << 4) | (1 << 6));
    EXPECT_EQ(level.potItemChance, (std::vector{3, 4})) << "Pots draw against the running total";
    EXPECT_TRUE(level.randomGroups.at(0).IsOrder());
    EXPECT_FALSE(level.randomGroups.at(2).IsOrder());
}

TEST(LevelTextTest, WritesWhatItRead) {
    EXPECT_EQ(WriteLevel(ParseLevel(kEverything)), kEverything);
    // kEverything has no size or position and must come back without them. This board is not where
    // centring would put it, so both must be written out.
    constexpr const char* kOffCentre = "moves 0\ngroup ? any\nsize 3 3\nboard at 1 2\n? ?\n";
    EXPECT_EQ(WriteLevel(ParseLevel(kOffCentre)), kOffCentre);
}

TEST(LevelTextTest, RefusesFaultyLevelsWithLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"turns 5\nboard\n?", "a:2: 'turns' is not a statement"},
        {"moves many\nboard\n?", "a:2: 'many' is not a number"},
        {"stars 5 4 6\nboard\n?", "a:2: star thresholds must be positive and ascending"},
        {"goal red 1\ngoal red 2\nboard\n?", "a:3: there is already a goal for red"},
        {"goal red 1\ngoal blue 1\ngoal green 1\ngoal Ice 1\ngoal Ball 1\nboard\n?",
         "a:6: a level has at most 4 goals"},
        {"group a Ball if balls!=2\nboard\n?", "a:2: a condition cannot be tested"},
        {"group a Ball if cake and\nboard\n?", "a:2: write conditions without spaces"},
        {"group a Ice\nboard\n?", "a:2: Ice cannot drop"},
        {"board\n? ?\n?", "a:4: this row's length differs"},
        {"board\n? Q", "a:3: 'Q' is not a known item or symbol"},
        {"board\n? Cube", "a:3: Cube needs a colour"},
        {"board\n? .~", "a:3: the Bubble in column 5 is not over a cell"},
        {"board\nStatue Statue\nStatue ?", "a:3: the Statue in column 4 is not part of a whole"},
        {"board at 9 1\n? ?", "a:2: the board does not fit"},
        {"board\n?>25 ?", "a:3: '25' is not a number from 1 to 24"},
        {"board\n?>2 ?<2", "a:2: portal 1 needs an input and an output"},
        {"board\n?<1\n?>1", "a:2: portal 1 would feed itself"},
        {"moves 3", "a:2: the level must end with 'board'"},
        {"board\n. .\n. .", "a:2: the board has only holes"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            ParseLevel(std::string("group ? red\n") + text, "a");
            ADD_FAILURE() << "Accepted: " << text;
        } catch (const LevelTextError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(expected)) << error.what();
        }
    }
}

TEST(LevelTextTest, ValidationCatchesWhatOnlyCodeCanGetWrong) {
    // Each function spoils one thing in a level that parsed well. Resizing to 12 groups leaves 11
    // that may drop, one over the limit, because the third group of kEverything has drop=no.
    const std::pair<void (*)(LevelData&), const char*> cases[] = {
        {[](LevelData& level) { level.items.pop_back(); }, "there are fewer items than static cells"},
        {[](LevelData& level) { level.randomGroups[0].itemChance.pop_back(); },
         "a group needs one weight for each item, or none"},
        {[](LevelData& level) { level.randomGroups.resize(12, level.randomGroups[0]); }, "at most 10 groups may drop"},
        {[](LevelData& level) { level.randomGroups.clear(); }, "a level needs a group that drops"},
        {[](LevelData& level) { level.CellAt({4, 6}).SetCellPortalID(0); }, "portals are numbered 1 to 24"},
    };
    for (const auto& [spoil, reason] : cases) {
        LevelData level = ParseLevel(kEverything);
        spoil(level);
        // A level that passes yields a default LevelFault, so the comparison fails with a message
        // instead of reading an empty optional.
        EXPECT_EQ(ValidateLevel(level).value_or(LevelFault{}).reason, reason);
    }
}

}  // namespace
}  // namespace yumbo
