/*
 * Builds the text of a level in a writer that lives for one call. Goals and groups are written
 * straight from the data, while cells and queue entries go through Symbol, which may hand out a
 * new short name and add a key line for it. The keys are thus complete only after the board and
 * the queues have been written, although they stand before both in the result. The level must have
 * passed ValidateLevel, as items and chances are read without checking how many there are.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "board/api/CellGrid.h"
#include "board/api/EItemType.h"
#include "board/data/LevelText.h"
#include "board/data/LevelWords.h"

namespace yumbo {
namespace {

using namespace level_words;

std::string GroupSymbol(int index) { return index == 0 ? "?" : fmt::format("?{}", index); }

std::string WriteGoal(const ObjectiveData& goal) {
    // The goal's metadata is its count. It is left out of the item so that it does not appear as
    // "/count" as well.
    std::string line = fmt::format("goal {} {}", WriteItem({goal.ItemType(), goal.ItemSubType()}), goal.ItemMetaData());
    if (goal.haveDependency) line += " after " + WriteItem(goal.itemDependency);
    return line + '\n';
}

std::string WriteGroup(const RandomGroupData& group, int index) {
    std::string line = "group " + GroupSymbol(index);
    for (size_t i = 0; i < group.randomItems.size(); ++i) {
        line += ' ' + WriteItem(group.randomItems[i]);
        if (!group.itemChance.empty()) line += fmt::format("*{}", group.itemChance[i]);
    }
    // A ratio of 0 is left out; RandomGroupData::Chance treats it as 1.
    if (group.ratio != 0) line += fmt::format(" chance={}", group.ratio);
    if (group.GeneratePerTurnCount() != 0) line += fmt::format(" limit={}", group.GeneratePerTurnCount());
    if (!group.UseForDrop()) line += " drop=no";
    for (size_t i = 0; i < group.colors.size(); ++i) {
        // The first colour brings the name of the list and later ones a comma, so the line has
        // "cycle" or "mix" once, or neither when there are no colours.
        line += i > 0 ? "," : group.IsOrder() ? " cycle=" : " mix=";
        line += WriteColor(group.colors[i]);
    }
    for (size_t i = 0; i < group.randomConditions.size(); ++i) {
        // Without a joining operator only the first condition counts.
        if (i > 0 && group.conditionOperator == EConditionOperator::None) break;
        line += i == 0 ? " if " : group.conditionOperator == EConditionOperator::Or ? " or " : " and ";
        line += WriteCondition(group.randomConditions[i]);
    }
    return line + '\n';
}

class LevelWriter {
public:
    explicit LevelWriter(const LevelData& level) : _level(level) {}

    std::string Write() {
        std::string head = fmt::format("moves {}\n", _level.MoveCount());
        if (!_level.startScoreLimit.empty()) head += fmt::format("stars {}\n", fmt::join(_level.startScoreLimit, " "));
        for (const ObjectiveData& goal : _level.objectives) head += WriteGoal(goal);
        for (int index = 0; const RandomGroupData& group : _level.randomGroups) head += WriteGroup(group, index++);

        // These two decide which keys are needed.
        const std::string board = WriteBoard();
        const std::string queues = WriteQueues();
        // `_keys` must be read after both calls above. The board also goes first in naming, so its
        // items get the lower numbers.
        return head + WritePot() + _keys + queues + board;
    }

private:
    std::string WritePot() const {
        if (_level.potItems.empty()) return {};
        std::string line = "pot";
        for (size_t i = 0; i < _level.potItems.size(); ++i) {
            // The chances are stored as running totals but written as single weights: 5, 8, 15
            // becomes 5, 3, 7.
            const int before = i > 0 ? _level.potItemChance[i - 1] : 0;
            line += fmt::format(" {}*{}", WriteItem(_level.potItems[i]), _level.potItemChance[i] - before);
        }
        return line + '\n';
    }

    std::string WriteQueues() {
        std::string lines;
        for (const FallArrowData& queue : _level.fallArrowDatas) {
            if (queue.exteraItemDatas.empty()) continue;
            lines += fmt::format("queue {}", queue.columnIndex);
            for (const ExteraItemData& entry : queue.exteraItemDatas) lines += ' ' + Symbol(entry.cellData, entry.item);
            lines += '\n';
        }
        return lines;
    }

    // The item matters only for a static cell; for other types the caller may pass any.
    std::string Symbol(CellData cell, ItemData item) {
        switch (cell.CellType()) {
            case ECellType::Ignore: return std::string(kHole);
            case ECellType::Dynamic: return GroupSymbol(cell.CellTypeData());
            case ECellType::Static: return ItemSymbol(item);
            default: return std::string(kEmptyCell);
        }
    }

    // The kind's initial, numbered once that is taken.
    std::string ItemSymbol(ItemData item) {
        if (const auto standard = WriteStandardSymbol(item)) return std::string(1, *standard);
        // The four pieces of a block differ only in their piece number. Clearing it, in this copy
        // alone, lets them share one symbol and one key.
        if (IsFourCellItem(item.ItemType())) item.SetItemMetaData(0);
        // Creates an empty entry for a new item. The reference stays valid while the map grows, so
        // the symbol can be filled in below.
        std::string& symbol = _symbols[item.Word()];
        if (!symbol.empty()) return symbol;

        const char initial = ItemTypeName(item.ItemType()).front();
        symbol = initial;
        // Standard letters are skipped as well as taken symbols. An initial B is the bomb's
        // letter, so the first such item becomes B2 and the next B3.
        for (int number = 2; ReadStandardSymbol(symbol) || !_taken.insert(symbol).second; ++number) {
            symbol = fmt::format("{}{}", initial, number);
        }
        _keys += fmt::format("key {} {}\n", symbol, WriteItem(item));
        return symbol;
    }

    // Gives each cell its complete word: the symbol, then a portal mark with its number, then
    // overlay marks, as in "b>1~".
    GridOf<std::string> CellWords() {
        GridOf<std::string> words;
        auto nextItem = _level.items.begin();
        for (GridIndex at : PLAY_CELLS_TOP_DOWN) {
            const CellData cell = _level.CellAt(at);
            // Only static cells take an item, in the same top-down order in which CheckCells
            // counts them. Another order would give items to the wrong cells.
            words[at] = Symbol(cell, cell.CellType() == ECellType::Static ? *nextItem++ : ItemData());
            if (cell.CellPortalState() == EPortalState::None) continue;
            words[at] += cell.CellPortalState() == EPortalState::Input ? kPortalInputMark : kPortalOutputMark;
            words[at] += std::to_string(cell.CellPortalID());
        }
        for (const ExteraItemData& overlay : _level.transparentItems) {
            if (overlay.item.ItemType() == EItemType::Bubble) words[overlay.index.ToGridIndex()] += kBubbleMark;
            if (overlay.item.ItemType() == EItemType::Prison) words[overlay.index.ToGridIndex()] += kPrisonMark;
        }
        return words;
    }

    std::string WriteBoard() {
        const GridOf<std::string> words = CellWords();
        // The corners start at opposite extremes, so the first cell that is not a hole sets both.
        // Holes around the board are thus trimmed, while those inside the box are still drawn.
        GridIndex low{LAST_PLAY, LAST_PLAY};
        GridIndex high{FIRST_PLAY, FIRST_PLAY};
        size_t widest = 0;
        for (GridIndex at : PLAY_CELLS) {
            if (words[at] == kHole) continue;
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            widest = std::max(widest, words[at].size());
        }

        std::string text;
        // Both corners are included, hence the added one: columns 2 to 6 are 5 wide.
        const GridIndex drawn = high - low + GridIndex{1, 1};
        const GridIndex size{_level.Width(), _level.Height()};
        // The size is written only where the drawn box does not already tell it.
        if (size != drawn && size.IsInPlayArea()) text += fmt::format("size {} {}\n", size.x, size.y);
        const bool isCentered = low == GridIndex{CenteredStart(drawn.x), CenteredStart(drawn.y)};
        text += isCentered ? "board\n" : fmt::format("board at {} {}\n", low.x, low.y);
        // Rows run from the highest y down, so the text shows the board upright. The last column
        // is not padded, which avoids trailing spaces.
        for (int y = high.y; y >= low.y; --y) {
            for (int x = low.x; x < high.x; ++x) text += fmt::format("{:<{}} ", words[{x, y}], widest);
            text += words[{high.x, y}] + '\n';
        }
        return text;
    }

    const LevelData& _level;
    std::map<uint32_t, std::string> _symbols;  // By item word.
    std::set<std::string> _taken;
    std::string _keys;
};

}  // namespace

std::string WriteLevel(const LevelData& level) { return LevelWriter(level).Write(); }

}  // namespace yumbo
