// The screen shape that the board was designed for, and which other shapes the camera is fitted to.
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

enum class ECameraSizeHandleType { Narrower, Wider, Both };
NAMED_ENUM(ECameraSizeHandleType, Narrower, Wider, Both)

struct CameraConfigs {
    float _targetAspectRatio = 0;       // width over height
    float _targetOrthographicSize = 0;  // half the visible height at that ratio, in world units
    ECameraSizeHandleType _cameraSizeHandleType = ECameraSizeHandleType::Narrower;
};
RECORD(CameraConfigs, _targetAspectRatio, _targetOrthographicSize, _cameraSizeHandleType)

}  // namespace yumbo
