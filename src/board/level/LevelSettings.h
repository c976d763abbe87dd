// The settings assets of a level's course, its score and its bonus. Times are in seconds.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Record.h"

namespace yumbo {

struct LevelManagerConfigurationData {
    static constexpr const char* kAssetName = "LevelManagerConfiguration";

    int _maxLevel = 280;          // The last episode level.
    int _leagueStartIndex = 201;  // The league plays the levels from here on, round and round.
    float _showWinMenuDelay = 2;
    float _showEndMoveDelay = 1;
    float _plantingBoostDelay = 1.5f;  // From the last goal to the logo.
    float _hintWaitingTime = 5;
    int _coinForRetryByMovementBomb = 100;
};
RECORD(LevelManagerConfigurationData, _maxLevel, _leagueStartIndex, _showWinMenuDelay, _showEndMoveDelay,
       _plantingBoostDelay, _hintWaitingTime, _coinForRetryByMovementBomb)

struct ScoreConfigurationData {
    static constexpr const char* kAssetName = "ScoreConfiguration";

    int _defaultItemScore = 40;
    unsigned _invulnerableScore = 2500;  // An item collected at the bottom of its column.
    unsigned _plantingItemScore = 3000;  // A move left over at a win.
};
RECORD(ScoreConfigurationData, _defaultItemScore, _invulnerableScore, _plantingItemScore)

struct AddBoostConfigurationData {
    static constexpr const char* kAssetName = "AddBoostConfigurationData";

    float _timeForCreate = 0.2f;  // Between two sparks.
    float _speed = 15;            // World units a second.
    // Speed factor over the share of the squared distance that is left. Must stay above 0.
    Curve _addBoostCurve;
};
RECORD(AddBoostConfigurationData, _timeForCreate, _speed, _addBoostCurve)

}  // namespace yumbo
