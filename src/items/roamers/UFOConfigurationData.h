// Flight curves for a UFO, as a settings asset of their own. The game's UFO takes its curves from
// "MoveItemsConfigurationData" instead.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Record.h"

namespace yumbo {

struct UFOConfigurationData {
    Curve _speedCurve;
    Curve _speed2Curve;
    Curve _rotationCurve;
    Curve _scaleCurve;
};
RECORD(UFOConfigurationData, _speedCurve, _speed2Curve, _rotationCurve, _scaleCurve)

}  // namespace yumbo
