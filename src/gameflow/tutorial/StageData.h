// One step of a tutorial. docs/tutorials.md says what each action does with its two parameters.
#pragma once

#include <cstdint>
#include <string>

#include "board/api/PackedBits.h"
#include "engine/core/Record.h"

namespace yumbo {

enum class ETutorialStageAction {
    None,
    LoadLevel,
    ShowSameItems,
    ShowSpecificItems,
    ShowGoal,
    ShowPowerUp,
    LockAndWait,
    ShowStarCollection,
    ShowChest,
    ShowOpenChest,
    ShowBoosts,
    ShowDaily,
    RefillCodeRegister,
};
NAMED_ENUM(ETutorialStageAction, None, LoadLevel, ShowSameItems, ShowSpecificItems, ShowGoal, ShowPowerUp, LockAndWait,
           ShowStarCollection, ShowChest, ShowOpenChest, ShowBoosts, ShowDaily, RefillCodeRegister)

// What the stage's arrow points at.
enum class EIndicatorState { NoMark, MarkGoalPanel, MarkPopup, MarkPowerUp, MarkChest };
NAMED_ENUM(EIndicatorState, NoMark, MarkGoalPanel, MarkPopup, MarkPowerUp, MarkChest)

// A stage that `Continues` starts together with the next; they then finish one by one.
enum class EActionModel { OnShot, Continues };

// Where a message about the board stands. Items carry it as their metadata.
enum class EMessagePlace { Upper, Lower, Middle };
NAMED_ENUM(EMessagePlace, Upper, Lower, Middle)

enum class ETutorialChest { Level, Star };
NAMED_ENUM(ETutorialChest, Level, Star)

struct StageData {
    static constexpr uint32_t STAGE_TYPE_FILTER = 0xFF;
    static constexpr uint32_t INDICATOR_TYPE_FILTER = 0xFF00;
    static constexpr uint32_t ACTION_MODEL_TYPE_FILTER = 0xFF0000;

    uint32_t _data = 0;
    uint32_t _data1 = 0;
    uint32_t _data2 = 0;
    std::string _textKey;

    ETutorialStageAction StageAction() const { return ReadBits<ETutorialStageAction>(_data, STAGE_TYPE_FILTER); }
    EIndicatorState IndicatorType() const { return ReadBits<EIndicatorState>(_data, INDICATOR_TYPE_FILTER); }
    EActionModel ActionModel() const { return ReadBits<EActionModel>(_data, ACTION_MODEL_TYPE_FILTER); }
    void SetStageAction(ETutorialStageAction action) { WriteBits(_data, STAGE_TYPE_FILTER, action); }
    void SetIndicatorType(EIndicatorState indicator) { WriteBits(_data, INDICATOR_TYPE_FILTER, indicator); }
    void SetActionModel(EActionModel model) { WriteBits(_data, ACTION_MODEL_TYPE_FILTER, model); }
};

}  // namespace yumbo
