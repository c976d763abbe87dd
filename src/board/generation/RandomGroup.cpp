/*
 * Turns a spawn group's record into live checks and draws items from it. Setting up makes each
 * recorded condition a callable that reads the board state when it is asked, so the answers follow
 * the level as it changes. CanGenerateItem answers for one cell, and the index is drawn
 * separately. Drawing neither removes nor counts the item; RemoveRandomItem and
 * IncreaseGenerateItemCount are there for that.
 */
#include "board/generation/RandomGroup.h"

#include <algorithm>
#include <numeric>

#include "board/api/EItemType.h"
#include "board/item/ItemHooks.h"
#include "board/level/LeagueMoves.h"
#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace yumbo {
namespace {

using Comparison = std::function<bool(int count, int number)>;

Comparison GetActionOperator(EConditionOperator comparison) {
    using enum EConditionOperator;
    switch (comparison) {
        // Tests for a shared bit, not for both being true: a count of 6 against 3 passes because
        // bit 1 is set in both, while 4 against 3 fails.
        case And: return [](int count, int number) { return (count & number) != 0; };
        case Bigger: return std::greater();
        case Smaller: return std::less();
        case Equal: return std::equal_to();
        case BiggerEqual: return std::greater_equal();
        case SmallerEqual: return std::less_equal();
        // An empty function tests false, which sends AssignCondition on to its error branch.
        default: return nullptr;
    }
}

std::optional<EItemType> CountedKind(EConditionType type) {
    using enum EConditionType;
    switch (type) {
        case CountOfBeachBall: return EItemType::Ball;
        case CountOfDoll: return EItemType::Doll;
        case CountOfGifts: return EItemType::Gift;
        case CountOfPiggy: return EItemType::Pig;
        case CountOfRabbit: return EItemType::ChocolateRabbit;
        case CountOfCandyJar: return EItemType::CandyJar;
        case CountOfUFO: return EItemType::UFO;
        case CountOfPumpkin: return EItemType::Pumpkin;
        case CountOfColorBead: return EItemType::ColorChangeableBead;
        case CountOfSoap: return EItemType::Soap;
        case CountOfBladder: return EItemType::Bladder;
        default: return std::nullopt;
    }
}

// Bit n of the mask stands for column n, so a mask of 5 lets through columns 0 and 2. The shift
// binds tighter than the &.
bool CheckTargetColumn(int columnIndex, int columns) { return (columns >> columnIndex & 1) != 0; }

}  // namespace

void RandomGroup::SetRandomGroup(const RandomGroupData& record, const ISpawnState& state) {
    SetUp(record, state, std::nullopt);
}

void RandomGroup::SetRandomGroupInLeague(const RandomGroupData& record, const ISpawnState& state, int leagueMulti) {
    SetUp(record, state, leagueMulti);
}

void RandomGroup::SetUp(const RandomGroupData& record, const ISpawnState& state, std::optional<int> leagueMulti) {
    _randomItems = record.randomItems;
    _itemRatio = record.itemChance;
    _generatePerTurnLimit = record.GeneratePerTurnCount();
    _generateCount = 0;
    _conditionOperator = record.conditionOperator;
    _ratio = record.Chance();
    // The colours go to ItemHooks and not into the group, so a record without any leaves the list
    // there untouched.
    if (!record.colors.empty()) Local<ItemHooks>().SetColorList(record.colors, record.IsOrder());

    _conditions.clear();
    for (RandomCondition condition : record.randomConditions)
        _conditions.push_back(AssignCondition(condition, state, leagueMulti));
}

RandomGroup::Condition RandomGroup::AssignCondition(RandomCondition condition, const ISpawnState& state,
                                                    std::optional<int> leagueMulti) {
    const EConditionType type = condition.ConditionType();
    const int number = condition.ConditionData();
    // These three kinds need no comparison, so they are settled before the operator is looked at.
    // Further down, an operator without a comparison would turn them into a refusal.
    if (type == EConditionType::TargetColumns)
        return [number](int column, int) { return CheckTargetColumn(column, number); };
    if (type == EConditionType::GenerateCake)
        return [&state](int column, int row) { return state.CanGenerateCake(column, row); };
    if (type == EConditionType::GenerateCakePocket)
        return [&state](int column, int row) { return state.CanGenerateCakePocket(column, row); };

    if (const Comparison compare = GetActionOperator(condition.ConditionOperator())) {
        if (type == EConditionType::CountOfMovesLeft) {
            // Shortened once, at set-up, while the moves left are read afresh on each test.
            const int moves = leagueMulti ? ShortenForLeague(number, *leagueMulti) : number;
            return [&state, compare, moves](int, int) { return compare(state.MoveLeftCount(), moves); };
        }
        if (const auto kind = CountedKind(type))
            return [&state, compare, kind, number](int, int) { return compare(state.CountOf(*kind), number); };
    }

    Log::Error("A spawn condition of type {} with operator {} cannot be tested", static_cast<int>(type),
               static_cast<int>(condition.ConditionOperator()));
    // A condition that cannot be tested refuses. Under And it blocks the whole group; under Or the
    // other conditions can still pass.
    return [](int, int) { return false; };
}

void RandomGroup::Clear() {
    _randomItems.clear();
    _conditions.clear();
}

bool RandomGroup::CanGenerateItem(int columnIndex, int rowIndex) const {
    if (_generatePerTurnLimit > 0 && _generateCount >= _generatePerTurnLimit) return false;
    // Must come before the switch: any_of over no conditions is false, so an unconditional Or
    // group would never give anything, and front() needs an element.
    if (!UseCondition()) return true;

    switch (_conditionOperator) {
        case EConditionOperator::None: return _conditions.front()(columnIndex, rowIndex);
        case EConditionOperator::And: return AndGenerateConditions(columnIndex, rowIndex);
        case EConditionOperator::Or: return OrGenerateConditions(columnIndex, rowIndex);
        default: return false;
    }
}

bool RandomGroup::AndGenerateConditions(int columnIndex, int rowIndex) const {
    return std::ranges::all_of(_conditions, [=](const Condition& passes) { return passes(columnIndex, rowIndex); });
}

bool RandomGroup::OrGenerateConditions(int columnIndex, int rowIndex) const {
    return std::ranges::any_of(_conditions, [=](const Condition& passes) { return passes(columnIndex, rowIndex); });
}

int RandomGroup::GetRandomItemIndex() const {
    if (!IsEnable()) return -1;
    if (_itemRatio.empty()) return Random::Range(0, static_cast<int>(_randomItems.size()));

    // Weights 1 and 3 give a draw from 0 to 4: 0.5 stops at index 0, and 2.5 at index 1. The
    // weights need not add up to 1.
    const float draw = Random::Range(0.f, std::accumulate(_itemRatio.begin(), _itemRatio.end(), 0.f));
    float sum = 0;
    for (int index = 0; index < std::ssize(_itemRatio); ++index) {
        sum += _itemRatio[index];
        if (sum >= draw) return index;
    }
    return -1;
}

ItemData RandomGroup::GetRandomItem() const {
    return GetItemByIndex(Random::Range(0, static_cast<int>(_randomItems.size())));
}

// The index must be a valid one, so a -1 from GetRandomItemIndex has to be caught first. Both
// lists lose the same position, or later draws would pair items with their neighbours' weights.
void RandomGroup::RemoveRandomItem(int index) {
    _randomItems.erase(_randomItems.begin() + index);
    if (!_itemRatio.empty()) _itemRatio.erase(_itemRatio.begin() + index);
}

}  // namespace yumbo
