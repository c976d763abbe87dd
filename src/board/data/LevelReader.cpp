/*
 * Turns the text of a level into a LevelData in three steps. ReadLines carries out each statement
 * at once but only collects the rows after `board`; PlaceBoard then turns the rows into cells,
 * overlays and items; Validate checks the finished level. A symbol therefore has to be defined
 * above a queue that uses it, while the rows see every definition. All steps share `_line`, so
 * whichever one fails, Read can put the file name and a line number in front of the reason.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <span>

#include <fmt/format.h>

#include "board/api/CellGrid.h"
#include "board/api/EItemType.h"
#include "board/data/LevelText.h"
#include "board/data/LevelValidation.h"
#include "board/data/LevelWords.h"

namespace yumbo {
namespace {

using namespace level_words;
using Place = LevelFault::Place;
using Words = std::span<const std::string_view>;

constexpr int kNoLimit = std::numeric_limits<int>::max();
// The closing zero makes the array a C string, as find_first_of expects.
constexpr char kMarks[] = {kBubbleMark, kPrisonMark, kPortalInputMark, kPortalOutputMark, '\0'};

void Expect(bool holds, std::string_view reason) {
    if (!holds) throw std::invalid_argument(std::string(reason));
}

// Serves for one level: Read moves the result out, and the symbols and rows are views into the
// text, which has to stay alive until Read returns.
class LevelReader {
public:
    LevelData Read(std::string_view text, std::string_view fileName) {
        try {
            ReadLines(text);
            PlaceBoard();
            Validate();
        } catch (const std::invalid_argument& error) {
            throw LevelTextError(fmt::format("{}:{}: {}", fileName, _line, error.what()));
        }
        return std::move(_level);
    }

private:
    struct Row {
        std::vector<std::string_view> cells;
        int line;
    };

    void ReadLines(std::string_view text) {
        for (std::optional<std::string_view> rest = text; rest;) {
            const auto [line, after] = Cut(*rest, '\n');
            rest = after;
            ++_line;
            std::vector<std::string_view> words = Split(Cut(line, '#').first, " \t\r");
            if (words.empty()) continue;
            // After `board` each line with words is a row, so a statement below it would be taken
            // for cells.
            if (_boardLine) {
                _rows.push_back({std::move(words), _line});
            } else {
                ReadStatement(words[0], Words(words).subspan(1));
            }
        }
    }

    void ReadStatement(std::string_view keyword, Words words) {
        static constexpr std::pair<std::string_view, void (LevelReader::*)(Words)> STATEMENTS[] = {
            {"moves", &LevelReader::ReadMoves}, {"stars", &LevelReader::ReadStars}, {"goal", &LevelReader::ReadGoal},
            {"group", &LevelReader::ReadGroup}, {"key", &LevelReader::ReadKey},     {"queue", &LevelReader::ReadQueue},
            {"pot", &LevelReader::ReadPot},     {"size", &LevelReader::ReadSize},   {"board", &LevelReader::ReadBoard},
        };
        for (const auto& [name, read] : STATEMENTS) {
            if (name == keyword) return (this->*read)(words);
        }
        throw std::invalid_argument(fmt::format("'{}' is not a statement", keyword));
    }

    // Validation runs after the reading and names a fault by place and index, so this notes where
    // that thing was written. A second note for the same key replaces the first: of several pot
    // lines, the last is kept.
    void Remember(Place place, size_t index = 0) { _lines[{place, static_cast<int>(index)}] = _line; }

    void ReadMoves(Words words) {
        Expect(words.size() == 1, "write: moves COUNT");
        _level.SetMoveCount(ReadNumber(words[0], 0, MaxOfBits(LevelData::MOVE_COUNT_FILTER)));
    }

    void ReadStars(Words words) {
        Remember(Place::Stars);
        _level.startScoreLimit.clear();
        for (std::string_view word : words) _level.startScoreLimit.push_back(ReadNumber(word, 0, kNoLimit));
    }

    void ReadGoal(Words words) {
        Expect(words.size() == 2 || (words.size() == 4 && words[2] == "after"), "write: goal ITEM COUNT [after ITEM]");
        // The goal is not in the list yet, so the current size is the index it will get. Groups
        // and queues are noted the same way.
        Remember(Place::Goal, _level.objectives.size());
        const ItemData kind = ReadItem(words[0]);
        const int count = ReadNumber(words[1], 0, MaxOfBits(ItemData::ITEM_METADATA_FILTER));
        ObjectiveData& goal = _level.objectives.emplace_back(kind.ItemType(), kind.ItemSubType(), count);
        goal.haveDependency = words.size() == 4;
        if (goal.haveDependency) goal.itemDependency = ReadItem(words[3]);
    }

    void Define(std::string_view symbol, ExteraItemData meaning) {
        // PlaceCell cuts a word at its first mark, so a symbol holding a mark could never be
        // matched.
        Expect(symbol.find_first_of(kMarks) == symbol.npos && symbol != kHole && symbol != kEmptyCell,
               "a symbol cannot be . or _, or hold any of ~ ! > <");
        Expect(_symbols.emplace(symbol, meaning).second, fmt::format("'{}' is already defined", symbol));
    }

    void ReadKey(Words words) {
        Expect(words.size() == 2, "write: key SYMBOL ITEM");
        Define(words[0], {ReadItem(words[1]), {}, ECellType::Static});
    }

    void ReadGroup(Words words) {
        Expect(!words.empty(), "write: group SYMBOL ITEM[*WEIGHT]... [OPTION=VALUE]... [if CONDITION...]");
        Remember(Place::Group, _level.randomGroups.size());
        // This has to come before the group is added, while the size still equals its index. The
        // first group gives its symbol a `Dynamic` cell with type data 0, the second one with 1.
        Define(words[0], {{}, {}, {ECellType::Dynamic, static_cast<int>(_level.randomGroups.size())}});

        RandomGroupData& group = _level.randomGroups.emplace_back();
        group.SetUseForDrop(true);
        const auto conditions = std::ranges::find(words.subspan(1), "if");
        bool hasWeights = false;
        for (std::string_view word : Words(words.begin() + 1, conditions)) {
            if (const auto [option, value] = Cut(word, '='); value) {
                ReadGroupOption(group, option, *value);
                continue;
            }
            const auto [item, weight] = Cut(word, '*');
            group.randomItems.push_back(ReadItem(item));
            group.itemChance.push_back(weight ? ReadWeight(*weight) : 1);
            hasWeights |= weight.has_value();
        }
        // Two items with only the second marked *3 get the weights 1 and 3. If no item has a
        // weight, the list is left empty instead of holding ones.
        if (!hasWeights) group.itemChance.clear();
        if (conditions != words.end()) ReadConditions(group, Words(conditions + 1, words.end()));
    }

    static void ReadGroupOption(RandomGroupData& group, std::string_view option, std::string_view value) {
        if (option == "chance") {
            group.ratio = ReadWeight(value);
        } else if (option == "limit") {
            group.SetGeneratePerTurnCount(ReadNumber(value, 0, MaxOfBits(RandomGroupData::GENERATE_PER_TURN_FILTER)));
        } else if (option == "drop") {
            Expect(value == "yes" || value == "no", "write: drop=yes or drop=no");
            group.SetUseForDrop(value == "yes");
        } else if (option == "cycle" || option == "mix") {
            // Colours add up over several options, while the last `cycle` or `mix` settles the
            // order.
            for (std::string_view color : Split(value, ",")) group.colors.push_back(ReadColor(color));
            group.SetIsOrder(option == "cycle");
        } else {
            throw std::invalid_argument(fmt::format("'{}' is not an option of a group", option));
        }
    }

    static void ReadConditions(RandomGroupData& group, Words words) {
        constexpr std::string_view kUsage = "write conditions without spaces, joined all by 'and' or all by 'or'";
        // Conditions and joiners alternate, so n conditions make 2n - 1 words, which is odd. An
        // `if` with nothing after it has 0 words and fails.
        Expect(words.size() % 2 == 1, kUsage);
        // The first joiner sets the rule for the rest. In `a or b and c` it is `or`, and the loop
        // refuses the `and` before c.
        const std::string_view joiner = words.size() > 1 && words[1] == "or" ? "or" : "and";
        group.conditionOperator = joiner == "or" ? EConditionOperator::Or : EConditionOperator::And;
        for (size_t i = 0; i < words.size(); i += 2) {
            Expect(i == 0 || words[i - 1] == joiner, kUsage);
            group.randomConditions.push_back(ReadCondition(words[i]));
        }
    }

    void ReadQueue(Words words) {
        Expect(words.size() >= 2, "write: queue COLUMN SYMBOL...");
        const int column = ReadNumber(words[0], FIRST_PLAY, LAST_PLAY);
        Expect(std::ranges::count(_level.fallArrowDatas, column, &FallArrowData::columnIndex) == 0,
               "this column has a queue already");
        Remember(Place::Queue, _level.fallArrowDatas.size());
        FallArrowData queue{column, {}};
        for (std::string_view symbol : words.subspan(1)) queue.exteraItemDatas.push_back(Meaning(symbol));
        _level.fallArrowDatas.push_back(std::move(queue));
    }

    void ReadPot(Words words) {
        Remember(Place::Pot);
        for (std::string_view word : words) {
            const auto [item, chance] = Cut(word, '*');
            _level.potItems.push_back(ReadItem(item));
            // Chances of 2, none and 3 are stored as 2, 3 and 6, since a missing chance counts as
            // 1. The total carries on over several pot lines.
            const int before = _level.potItemChance.empty() ? 0 : _level.potItemChance.back();
            _level.potItemChance.push_back(before + (chance ? ReadNumber(*chance, 0, kNoLimit - before) : 1));
        }
    }

    static GridIndex ReadPair(Words words) {
        return {ReadNumber(words[0], 1, PLAY_SIZE), ReadNumber(words[1], 1, PLAY_SIZE)};
    }

    void ReadSize(Words words) {
        Expect(words.size() == 2, "write: size WIDTH HEIGHT");
        _size = ReadPair(words);
    }

    void ReadBoard(Words words) {
        Expect(words.empty() || (words.size() == 3 && words[0] == "at"), "write: board [at COLUMN ROW]");
        if (!words.empty()) _origin = ReadPair(words.subspan(1));
        _boardLine = _line;
    }

    // The level's own definitions come before the standard symbols, so a key or group can give a
    // standard symbol another meaning. A word that is neither is read as an item.
    ExteraItemData Meaning(std::string_view symbol) const {
        if (symbol == kHole) return {};
        if (symbol == kEmptyCell) return {{}, {}, ECellType::Empty};
        if (const auto defined = _symbols.find(symbol); defined != _symbols.end()) return defined->second;
        const std::optional<ItemData> standard = ReadStandardSymbol(symbol);
        return {standard ? *standard : ReadItem(symbol), {}, ECellType::Static};
    }

    void PlaceBoard() {
        Expect(!_rows.empty(), "the level must end with 'board' and the board's rows");
        // Rows are collected only after `board`, so `_boardLine` is set once the check above has
        // passed. Reading left `_line` at the end of the text, and faults of the whole board
        // belong to its heading.
        _line = *_boardLine;
        Expect(std::ranges::any_of(
                   _rows, [](const Row& row) { return std::ranges::count(row.cells, kHole) < std::ssize(row.cells); }),
               "the board has only holes");
        const GridIndex drawn{static_cast<int>(_rows[0].cells.size()), static_cast<int>(_rows.size())};
        const GridIndex origin = _origin.value_or(GridIndex{CenteredStart(drawn.x), CenteredStart(drawn.y)});
        const GridIndex topRight = origin + drawn - GridIndex{1, 1};
        Expect(origin.IsInPlayArea() && topRight.IsInPlayArea(), "the board does not fit into 9 x 9 cells");
        _level.SetWidth(_size.value_or(drawn).x);
        _level.SetHeight(_size.value_or(drawn).y);

        // The first row of text is the top of the board, so y starts at the top and falls. Rows
        // are noted by their y, not by their order in the text.
        for (int y = topRight.y; const Row& row : _rows) {
            _line = row.line;
            Remember(Place::Row, y);
            Expect(std::ssize(row.cells) == drawn.x, "this row's length differs from the first row's");
            for (int x = origin.x; std::string_view word : row.cells) PlaceCell({x++, y}, word);
            --y;
        }
        // A second pass, because numbering the pieces looks at neighbouring cells, which must all
        // have been placed.
        for (GridIndex at : PLAY_CELLS_TOP_DOWN) {
            if (_level.CellAt(at).CellType() != ECellType::Static) continue;
            NumberPieces(at);
            _level.items.push_back(_items[at]);
        }
    }

    // The symbol ends at the first mark, and each mark owns the text up to the next. For a symbol
    // followed by a bubble mark, an input mark and 12, the bubble gets an empty text and the
    // portal the id 12.
    void PlaceCell(GridIndex at, std::string_view word) {
        size_t mark = word.find_first_of(kMarks);
        auto [item, index, cell] = Meaning(word.substr(0, mark));
        while (mark != word.npos) {
            const size_t next = word.find_first_of(kMarks, mark + 1);
            // After the last mark `next` is npos; the length is then huge, and substr cuts it at
            // the end of the word.
            const std::string_view number = word.substr(mark + 1, next - mark - 1);
            if (word[mark] == kBubbleMark || word[mark] == kPrisonMark) {
                Expect(number.empty(), "marks follow the symbol");
                const EItemType overlay = word[mark] == kBubbleMark ? EItemType::Bubble : EItemType::Prison;
                // The search gives the first place of this mark, so a repeat further along differs
                // and is refused.
                Expect(word.find(word[mark]) == mark, "a cell has one bubble and one prison at most");
                _level.transparentItems.push_back({overlay, {at.x, at.y}, {}});
            } else {
                Expect(cell.CellPortalState() == EPortalState::None, "a cell has one portal end at most");
                cell.SetCellPortalState(word[mark] == kPortalInputMark ? EPortalState::Input : EPortalState::Output);
                cell.SetCellPortalID(ReadNumber(number, 1, LevelData::kMaxPortals));
            }
            mark = next;
        }
        _level.CellAt(at) = cell;
        _items[at] = item;
    }

    // A 2 x 2 item may be drawn as four equal symbols; the first one met is its top-left piece.
    void NumberPieces(GridIndex topLeft) {
        // A copy, because the loop numbers the item's own cell as well, and the pieces have to be
        // compared with the item as it was before.
        const ItemData item = _items[topLeft];
        // A number other than 0 was either written in the level or set from an earlier top-left
        // piece, so such a cell is left alone.
        if (!IsFourCellItem(item.ItemType()) || item.ItemMetaData() != 0) return;
        for (int piece = 1; piece <= 4; ++piece) {
            ItemData& part = _items[topLeft + OffsetOfPiece(piece)];
            if (part == item) part.SetItemMetaData(piece);
        }
    }

    void Validate() {
        const std::optional<LevelFault> fault = ValidateLevel(_level);
        if (!fault) return;
        // A fault in something that was never written, such as stars left out, has no noted line
        // and is reported at `board`.
        const auto line = _lines.find({fault->place, fault->index});
        _line = line != _lines.end() ? line->second : *_boardLine;
        throw std::invalid_argument(fault->reason);
    }

    LevelData _level;
    std::map<std::string_view, ExteraItemData> _symbols;
    std::map<std::pair<Place, int>, int> _lines;  // Where each checked thing was written.
    std::vector<Row> _rows;
    GridOf<ItemData> _items;
    std::optional<GridIndex> _origin;
    std::optional<GridIndex> _size;
    std::optional<int> _boardLine;
    int _line = 0;
};

}  // namespace

LevelData ParseLevel(std::string_view text, std::string_view fileName) { return LevelReader().Read(text, fileName); }

LevelData AssetDecoder<LevelData>::Decode(const std::string& text, const std::filesystem::path& file) {
    return ParseLevel(text, file.filename().string());
}

}  // namespace yumbo
