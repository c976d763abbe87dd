// The pace of merges and shuffles. Both curves give a speed factor over time and must stay above 0, or nothing lands.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Record.h"

namespace yumbo {

struct VisualManagerConfigurationData {
    static constexpr const char* kAssetName = "VisualManagerConfiguration";

    float _itemFallMoveSpeed = 13;
    float _itemMergeMoveSpeed = 10;  // Whole distances a second, times the curve.
    Curve _beadAnimationCurve;
    Curve _shuffleAnimationCurve;
};
RECORD(VisualManagerConfigurationData, _itemFallMoveSpeed, _itemMergeMoveSpeed, _beadAnimationCurve,
       _shuffleAnimationCurve)

}  // namespace yumbo
