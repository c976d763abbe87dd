// The timings (seconds) and reaches (cells) of the boosts: a settings asset.
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

struct BoostConfigurationData {
    static constexpr const char* kAssetName = "boostconfiguration";

    float _boostRemoveDelay = 0.1f;  // From the end of a blast to its release.
    float _rocketDestroyInterval = 0.04f;
    float _bombCollectDelay = 0.2f;  // From being hit to firing.
    float _bombBlastRefreshDelay = 0.5f;
    float _bombBombActionDelay = 0.5f;
    float _bombBombRemoveDelay = 0.3f;
    int _normalBombRedius = 1;
    int _bombBombRedius = 3;
    float _cubeThunderDelay = 1;
    float _cubeComboDestroyDelay = 0.8f;
    float _cubeCubeDestroyDelay = 1.1f;
    float _cubeCubeDestroyInterval = 0.05f;
    float _timeForUnlockWhenBoostCreate = 1.333f;

    // From the last pre-level boost's landing to the start of play.
    float AddingBoostInGridDelay() const { return _timeForUnlockWhenBoostCreate; }
};
RECORD(BoostConfigurationData, _boostRemoveDelay, _rocketDestroyInterval, _bombCollectDelay, _bombBlastRefreshDelay,
       _bombBombActionDelay, _bombBombRemoveDelay, _normalBombRedius, _bombBombRedius, _cubeThunderDelay,
       _cubeComboDestroyDelay, _cubeCubeDestroyDelay, _cubeCubeDestroyInterval, _timeForUnlockWhenBoostCreate)

}  // namespace yumbo
