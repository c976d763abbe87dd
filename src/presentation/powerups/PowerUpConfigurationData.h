// How the power-ups move, as a settings asset. Times are seconds; they match the tools' animations.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

struct PowerUpConfigurationData {
    static constexpr const char* kAssetName = "PowerUpConfiguration";

    // The class of each power-up, by EPowerUpType.
    std::vector<std::string> _powerUpObjects;
    // The pizza cutter: before the first cell, and between two.
    float _trainDelayInterval = 0.42f;
    float _trainRepeatDelayInterval = 0.04f;
    // The hammer: from the blow to the refill.
    float _destroyOneCellDelay = 0.2f;
    // The oven: after the last cell, before the first, and between two.
    float _vacuumRefreshDelay = 1;
    float _vacuumStartCollectDelay = 0.75f;
    float _vacuumItemCollectSpeed = 0.018f;
    // The item that waits for its sauce bobs: half-swings a second, and their depth in world units.
    float _paintShakeSpeed = 4;
    float _paintSnopValue = 0.15f;
};
RECORD(PowerUpConfigurationData, _powerUpObjects, _trainDelayInterval, _trainRepeatDelayInterval, _destroyOneCellDelay,
       _vacuumRefreshDelay, _vacuumStartCollectDelay, _vacuumItemCollectSpeed, _paintShakeSpeed, _paintSnopValue)

}  // namespace yumbo
