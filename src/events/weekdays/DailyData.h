// The definition of a weekday event, and the player's progress in one. Each day has classes of its own, since a
// record's tag picks its class.
#pragma once

#include <vector>

#include "events/api/GameEventData.h"
#include "market/api/Reward.h"

namespace yumbo {

struct DailyData : GameEventData {
    int RequirementPoint = 0;
    std::vector<Reward> Rewards;  // All are granted; the screen shows the first.
};
DERIVED_RECORD(DailyData, GameEventData, RequirementPoint, Rewards)

struct DailyProgressData : ProgressData {
    int CurrentPoint = 0;
    bool ClaimedRewards = false;
};
DERIVED_RECORD(DailyProgressData, ProgressData, CurrentPoint, ClaimedRewards)

struct RocketMondayData : DailyData {};
DERIVED_RECORD(RocketMondayData, DailyData)
struct RocketMondayProgressData : DailyProgressData {};
DERIVED_RECORD(RocketMondayProgressData, DailyProgressData)

struct FirstTryTuesdayData : DailyData {};
DERIVED_RECORD(FirstTryTuesdayData, DailyData)
struct FirstTryTuesdayProgressData : DailyProgressData {
    bool IsNotFirstTry = false;  // From a loss until the next win.
};
DERIVED_RECORD(FirstTryTuesdayProgressData, DailyProgressData, IsNotFirstTry)

struct BombWednesdayData : DailyData {};
DERIVED_RECORD(BombWednesdayData, DailyData)
struct BombWednesdayProgressData : DailyProgressData {};
DERIVED_RECORD(BombWednesdayProgressData, DailyProgressData)

struct MovesThursdayData : DailyData {};
DERIVED_RECORD(MovesThursdayData, DailyData)
struct MovesThursdayProgressData : DailyProgressData {};
DERIVED_RECORD(MovesThursdayProgressData, DailyProgressData)

struct DiscoFridayData : DailyData {};
DERIVED_RECORD(DiscoFridayData, DailyData)
struct DiscoFridayProgressData : DailyProgressData {};
DERIVED_RECORD(DiscoFridayProgressData, DailyProgressData)

struct ThreeStarSaturdayData : DailyData {};
DERIVED_RECORD(ThreeStarSaturdayData, DailyData)
struct ThreeStarSaturdayProgressData : DailyProgressData {};
DERIVED_RECORD(ThreeStarSaturdayProgressData, DailyProgressData)

struct ComboSundayData : DailyData {};
DERIVED_RECORD(ComboSundayData, DailyData)
struct ComboSundayProgressData : DailyProgressData {};
DERIVED_RECORD(ComboSundayProgressData, DailyProgressData)

}  // namespace yumbo
