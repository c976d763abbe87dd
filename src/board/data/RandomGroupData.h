// A spawn group as a level describes it: the items it gives, how often, and under which conditions.
#pragma once

#include <cstdint>
#include <vector>

#include "board/api/ItemData.h"

namespace yumbo {

enum class EConditionType {
    None,
    CountOfBeachBall,
    CountOfDoll,
    TargetColumns,
    CountOfMovesLeft,
    CountOfGifts,
    CountOfPiggy,
    CountOfRabbit,
    CountOfCandyJar,
    CountOfUFO,
    CountOfPumpkin,
    CountOfColorBead,
    CountOfSoap,
    CountOfBladder,
    GenerateCake,
    GenerateCakePocket
};

// `And` and `Or` join a group's conditions; the others compare. As a comparison, `And` asks for a common bit.
enum class EConditionOperator { None, And, Or, Bigger, Smaller, Equal, NotEqual, BiggerEqual, SmallerEqual };

class RandomCondition {
public:
    static constexpr uint32_t CONDITION_TYPE_FILTER = 0x3FF;
    static constexpr uint32_t CONDITION_OPERATOR_FILTER = 0xFC00;
    static constexpr uint32_t COMPARE_DATA_FILTER = 0xFFFF0000;

    constexpr explicit RandomCondition(EConditionType type, EConditionOperator comparison = EConditionOperator::None,
                                       int data = 0) {
        WriteBits(_conditionData, CONDITION_TYPE_FILTER, type);
        WriteBits(_conditionData, CONDITION_OPERATOR_FILTER, comparison);
        WriteBits(_conditionData, COMPARE_DATA_FILTER, data);
    }

    constexpr EConditionType ConditionType() const {
        return ReadBits<EConditionType>(_conditionData, CONDITION_TYPE_FILTER);
    }
    constexpr EConditionOperator ConditionOperator() const {
        return ReadBits<EConditionOperator>(_conditionData, CONDITION_OPERATOR_FILTER);
    }
    // The value compared with; for `TargetColumns`, one bit for each column.
    constexpr int ConditionData() const { return ReadBits(_conditionData, COMPARE_DATA_FILTER); }

    // An editor's note; the game does not read it.
    constexpr uint32_t ConditionMetaData() const { return _conditionMetaData; }
    constexpr void SetConditionMetaData(uint32_t metaData) { _conditionMetaData = metaData; }

    friend constexpr bool operator==(RandomCondition, RandomCondition) = default;

private:
    uint32_t _conditionData = 0;
    uint32_t _conditionMetaData = 0;
};

class RandomGroupData {
public:
    static constexpr uint32_t USE_COLOR_FILTER = 0xFFFFFF;
    static constexpr uint32_t IS_ORDER_FILTER = 0x1000000;
    static constexpr uint32_t GENERATE_PER_TURN_FILTER = 0x1FF;
    static constexpr uint32_t USE_FOR_DROP_FILTER = 0xFE00;
    static constexpr uint32_t DROP_AMOUNT_FILTER = 0xFFFF0000;

    std::vector<ItemData> randomItems;
    std::vector<float> itemChance;  // Parallel to `randomItems`, or empty for equal weights.
    std::vector<RandomCondition> randomConditions;
    EConditionOperator conditionOperator = EConditionOperator::None;
    std::vector<EColor> colors;  // The cycle of colour-changing cubes, when not empty.
    float ratio = 0;

    // The group's weight among the groups.
    float Chance() const { return ratio == 0 ? 1 : ratio; }

    // Whether colour-changing cubes follow `colors` in order. A clear bit means yes.
    bool IsOrder() const { return (_colorData & IS_ORDER_FILTER) == 0; }
    void SetIsOrder(bool isOrder) { WriteBits(_colorData, IS_ORDER_FILTER, !isOrder); }

    // The most items that the group gives in one refill; 0 is no limit.
    int GeneratePerTurnCount() const { return ReadBits(_dataHolder, GENERATE_PER_TURN_FILTER); }
    void SetGeneratePerTurnCount(int count) { WriteBits(_dataHolder, GENERATE_PER_TURN_FILTER, count); }

    // Whether the group takes part in refilling.
    bool UseForDrop() const { return (_dataHolder & USE_FOR_DROP_FILTER) == USE_FOR_DROP_FILTER; }
    void SetUseForDrop(bool use) { WriteBits(_dataHolder, USE_FOR_DROP_FILTER, use ? ~0u : 0u); }

    // An editor's notes; the game reads neither.
    int UseColor() const { return ReadBits(_colorData, USE_COLOR_FILTER); }
    void SetUseColor(int colors) { WriteBits(_colorData, USE_COLOR_FILTER, colors); }
    int DropAmount() const { return ReadBits(_dataHolder, DROP_AMOUNT_FILTER); }
    void SetDropAmount(int amount) { WriteBits(_dataHolder, DROP_AMOUNT_FILTER, amount); }

    // One of the items, each with the same chance: the weights only steer the refill.
    ItemData GetRandomItem() const;
    // Draws until a cube comes; a group without cubes gives one of its other items.
    ItemData GetRandomBeadItem() const;

    friend bool operator==(const RandomGroupData&, const RandomGroupData&) = default;

private:
    uint32_t _colorData = 0;
    uint32_t _dataHolder = 0;
};

}  // namespace yumbo
