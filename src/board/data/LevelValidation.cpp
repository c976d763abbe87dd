/*
 * Walks through a level and reports the first thing that breaks a rule, with the place where it
 * was found. A check records where it looks and states its rules through Require, which keeps the
 * earliest failure. The checks go on after a failure, so one that indexes or dereferences data
 * must guard that step itself and cannot count on an earlier check. Their order therefore decides
 * only which fault is reported.
 */
#include "board/data/LevelValidation.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "board/api/CellGrid.h"
#include "board/api/EItemType.h"
#include "board/data/LevelData.h"
#include "board/data/LevelWords.h"

namespace yumbo {
namespace {

// What the level record and the goal counter can hold.
constexpr int kMaxMoves = 511;
constexpr int kMaxGoalCount = 1023;

using Place = LevelFault::Place;
using level_words::WriteItem;

bool IsColor(int subType) { return subType >= 1 && subType <= COLOR_COUNT; }

// Column and cake conditions pass whatever their operator is. Other types need a real comparison:
// `moves<=10` passes, while `moves` and `moves!=10` do not. The type test counts on the two cake
// types being last in the enumeration. The upper bounds matter because the packed fields are wider
// than the enumerations and can hold numbers without a name.
bool IsTestable(RandomCondition condition) {
    using enum EConditionType;
    const EConditionType type = condition.ConditionType();
    if (type == TargetColumns || type == GenerateCake || type == GenerateCakePocket) return true;
    const EConditionOperator comparison = condition.ConditionOperator();
    return type != None && type < GenerateCake && comparison != EConditionOperator::None &&
           comparison != EConditionOperator::Or && comparison != EConditionOperator::NotEqual &&
           comparison <= EConditionOperator::SmallerEqual;
}

class LevelChecker {
public:
    explicit LevelChecker(const LevelData& level) : _level(level) {}

    std::optional<LevelFault> Run() {
        Require(_level.MoveCount() <= kMaxMoves, "a level has at most {} moves", kMaxMoves);
        CheckStars();
        CheckGoals();
        CheckGroups();
        CheckQueues();
        CheckPot();
        CheckCells();
        CheckOverlays();
        CheckPortals();
        return _fault;
    }

private:
    // Stays in force until the next call, so CheckItem reports against whatever its caller is
    // looking at.
    void LookAt(Place place, size_t index = 0) {
        _place = place;
        _index = static_cast<int>(index);
    }

    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
        // A later failure does not replace the first. The reason is formatted only when it is
        // stored, but its arguments are evaluated on every call, so they must be valid even when
        // the rule holds.
        if (!holds && !_fault) _fault = {fmt::format(reason, std::forward<Args>(args)...), _place, _index};
        return holds;
    }

    void CheckStars() {
        LookAt(Place::Stars);
        const std::vector<int>& stars = _level.startScoreLimit;
        if (stars.empty()) return;
        Require(stars.size() == 3 || stars.size() == 4, "there are 3 or 4 star thresholds");
        // `greater_equal` also finds equal neighbours, so 100, 200, 200 is refused. Reading the
        // first element relies on the return for an empty list.
        Require(stars[0] > 0 && std::ranges::adjacent_find(stars, std::greater_equal{}) == stars.end(),
                "star thresholds must be positive and ascending");
    }

    void CheckGoals() {
        std::vector<ItemData> kinds;
        for (const ObjectiveData& goal : _level.objectives) {
            // One kind is added for each goal, so the size is also the index of the current goal.
            LookAt(Place::Goal, kinds.size());
            // Built without the count, so a goal for 10 and a goal for 20 of the same item are
            // duplicates.
            const ItemData kind(goal.ItemType(), goal.ItemSubType());
            Require(kinds.size() < LevelData::MAX_OBJECTIVES, "a level has at most {} goals",
                    LevelData::MAX_OBJECTIVES);
            Require(goal.ItemMetaData() <= kMaxGoalCount, "a goal counts at most {} items", kMaxGoalCount);
            Require(std::ranges::count(kinds, kind) == 0, "there is already a goal for {}", WriteItem(kind));
            kinds.push_back(kind);
        }
    }

    void CheckItem(ItemData item) {
        using enum EItemType;
        const EItemType type = item.ItemType();
        const int subType = item.ItemSubType();
        Require(LayerOf(type) == EItemLayer::Inside || LayerOf(type) == EItemLayer::Fill,
                "{} cannot be the item of a cell", WriteItem(item));
        // Sub-type 0, which the level text calls "any", is refused for these kinds.
        if (type == Bead || type == BombBead || type == Cube || type == ColorChangeableBead) {
            Require(IsColor(subType), "{} needs a colour", WriteItem(item));
        }
        if (type == Spinner) Require(subType == 4 || subType == 5, "a Spinner's sub-type is 4 or 5");
    }

    void CheckFallingItem(ItemData item) {
        CheckItem(item);
        Require(LayerOf(item.ItemType()) == EItemLayer::Inside, "{} cannot drop, as it does not fall", WriteItem(item));
    }

    void CheckGroups() {
        int dropGroups = 0;
        for (size_t i = 0; i < _level.randomGroups.size(); ++i) {
            LookAt(Place::Group, i);
            const RandomGroupData& group = _level.randomGroups[i];
            dropGroups += group.UseForDrop();
            // The count never shrinks, so the fault falls on the group that goes over the limit.
            Require(dropGroups <= LevelData::MAX_DROP_GROUPS, "at most {} groups may drop", LevelData::MAX_DROP_GROUPS);
            Require(!group.randomItems.empty(), "a group needs an item");
            Require(group.itemChance.empty() || group.itemChance.size() == group.randomItems.size(),
                    "a group needs one weight for each item, or none");
            Require(std::ranges::all_of(group.randomConditions, IsTestable),
                    "a condition cannot be tested: compare with <, <=, =, >=, > or &");
            for (ItemData item : group.randomItems) {
                // Only a group that drops needs items that fall. Another group may also hold
                // `Fill` items.
                group.UseForDrop() ? CheckFallingItem(item) : CheckItem(item);
                Require(!IsFourCellItem(item.ItemType()), "{} covers four cells and cannot be in a group",
                        WriteItem(item));
            }
        }
        // When no group drops, no single group is at fault.
        LookAt(Place::Level);
        Require(dropGroups > 0, "a level needs a group that drops");
    }

    // The cell's type data is the index of its group. A caller that goes on to use that index must
    // stop when this returns false.
    bool CheckGroupExists(CellData cell) {
        return Require(cell.CellTypeData() < std::ssize(_level.randomGroups), "there is no group {}",
                       cell.CellTypeData());
    }

    void CheckQueues() {
        for (size_t i = 0; i < _level.fallArrowDatas.size(); ++i) {
            LookAt(Place::Queue, i);
            for (const ExteraItemData& entry : _level.fallArrowDatas[i].exteraItemDatas) {
                if (entry.cellData.CellType() == ECellType::Static) CheckFallingItem(entry.item);
                if (entry.cellData.CellType() != ECellType::Dynamic || !CheckGroupExists(entry.cellData)) continue;
                // The queue may name a group that does not drop, and CheckGroups lets such a group
                // hold items that cannot fall.
                for (ItemData item : _level.randomGroups[entry.cellData.CellTypeData()].randomItems)
                    CheckFallingItem(item);
            }
        }
    }

    void CheckPot() {
        LookAt(Place::Pot);
        Require(_level.potItems.size() == _level.potItemChance.size(), "the pot needs one chance for each item");
        for (ItemData item : _level.potItems) CheckItem(item);
    }

    void CheckCells() {
        GridOf<ItemData> items;
        // Items are stored for static cells alone, in top-down order, so this moves on only at
        // those. For the cells static, empty, static, the second item belongs to the third cell.
        size_t next = 0;
        for (GridIndex at : PLAY_CELLS_TOP_DOWN) {
            LookAt(Place::Row, at.y);
            const CellData cell = _level.CellAt(at);
            Require(cell.CellType() <= ECellType::Empty, "the cell in column {} has no known type", at.x);
            if (cell.CellType() == ECellType::Dynamic) CheckGroupExists(cell);
            if (cell.CellType() != ECellType::Static) continue;
            // Stops because there is no item left to read, and the block check would work on a
            // half-filled grid.
            if (!Require(next < _level.items.size(), "there are fewer items than static cells")) return;
            items[at] = _level.items[next++];
            CheckItem(items[at]);
        }
        // Needs a second pass, as the other pieces of a block may lie in rows that the first pass
        // reaches later.
        for (GridIndex at : PLAY_CELLS_TOP_DOWN) {
            if (!IsFourCellItem(items[at].ItemType())) continue;
            LookAt(Place::Row, at.y);
            Require(IsCompleteBlock(items, at), "the {} in column {} is not part of a whole 2 x 2 block",
                    ItemTypeName(items[at].ItemType()), at.x);
        }
    }

    // The metadata numbers the pieces from 1 to 4. Stepping back by the piece's own offset gives
    // the origin of its block, and from there all four places must hold the same kind, each with
    // its own number. The range test keeps other numbers away from OffsetOfPiece.
    static bool IsCompleteBlock(const GridOf<ItemData>& items, GridIndex at) {
        const int piece = items[at].ItemMetaData();
        if (piece < 1 || piece > 4) return false;
        const GridIndex topLeft = at - OffsetOfPiece(piece);
        return std::ranges::all_of(std::array{1, 2, 3, 4}, [&](int other) {
            const ItemData item = items[topLeft + OffsetOfPiece(other)];
            return item.ItemType() == items[at].ItemType() && item.ItemMetaData() == other;
        });
    }

    void CheckOverlays() {
        for (const ExteraItemData& overlay : _level.transparentItems) {
            const GridIndex at = overlay.index.ToGridIndex();
            LookAt(Place::Row, at.y);
            // The area test comes first so that CellAt is asked only about cells in the play area.
            // An empty cell may carry an overlay; an ignored one may not.
            Require(at.IsInPlayArea() && _level.CellAt(at).CellType() != ECellType::Ignore,
                    "the {} in column {} is not over a cell", WriteItem(overlay.item), at.x);
        }
    }

    void CheckPortals() {
        struct Ends {
            std::optional<GridIndex> input;
            std::optional<GridIndex> output;
        };
        std::vector<Ends> portals;
        for (GridIndex at : PLAY_CELLS) {
            const CellData cell = _level.CellAt(at);
            if (cell.CellPortalState() == EPortalState::None) continue;
            LookAt(Place::Row, at.y);
            const int id = cell.CellPortalID();
            // The id is used as an index from here on, so a bad one ends the check.
            if (!Require(id >= 1 && id <= LevelData::kMaxPortals, "portals are numbered 1 to {}",
                         LevelData::kMaxPortals))
                return;
            // Grows to the highest id seen, and must do so before `end` refers into the vector. If
            // only portals 1 and 3 are used, the entry for 2 has neither end and is reported
            // below.
            portals.resize(std::max<size_t>(portals.size(), id));
            auto& end = cell.CellPortalState() == EPortalState::Input ? portals[id - 1].input : portals[id - 1].output;
            Require(!end, "portal {} has this end twice", id);
            Require(cell.CellType() != ECellType::Ignore, "portal {} is not on a cell", id);
            end = at;
        }
        LookAt(Place::Level);
        for (size_t i = 0; i < portals.size(); ++i) {
            const auto& [input, output] = portals[i];
            // Returns because the next rule dereferences both ends.
            if (!Require(input && output, "portal {} needs an input and an output", i + 1)) return;
            // A greater y is higher up. Within one column the input must lie above the output, or
            // what comes out could fall into the input again: input at 7 and output at 3 is
            // accepted, the reverse is not.
            Require(input->x != output->x || input->y > output->y, "portal {} would feed itself", i + 1);
        }
    }

    const LevelData& _level;
    std::optional<LevelFault> _fault;
    Place _place = Place::Level;
    int _index = 0;
};

}  // namespace

std::optional<LevelFault> ValidateLevel(const LevelData& level) { return LevelChecker(level).Run(); }

}  // namespace yumbo
