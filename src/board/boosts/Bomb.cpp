/*
 * Carries out the bomb's own blast and the two combinations it leads, all of which remove items
 * through Hit and so share one item counter. A lone blast happens at once, while the combinations
 * run as delayed steps that hold on to the tapped cell. Each path that plays on screen releases
 * its count in the execution order once and disables the object when its hits are done.
 */
#include "board/boosts/Bomb.h"

#include "board/api/EItemType.h"
#include "board/api/IExecutionOrderManager.h"
#include "board/api/IScoreManager.h"
#include "board/config/BoostConfigurationData.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/IParticleManagement.h"

namespace yumbo {
namespace {

// Bomb + rocket: seconds from the merge to the first hit, and to the first volley of rockets.
constexpr float kSweepDelay = 1.1f;
constexpr float kVolleyDelay = 1.2f;
constexpr int kBandWidth = 3;
// A sweep lasts at least this many intervals; near a corner it needs more.
constexpr int kMinSweepRuns = 16;

}  // namespace

EItemType Bomb::Type() const { return EItemType::Bomb; }

float Bomb::CollectDelay() const { return ConfigData()._bombCollectDelay; }

void Bomb::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) {
        SpawnEffect(OBJECTS_POOL_PARTICLE_NAME);
        SpawnEffect(FOG_POOL_PARTICLE_NAME);
    }
    Boost::DestroyItem(isEmit, isCountAsObjective);
}

// LeaveCell empties the bomb's cell before the square is hit, and sets the counter to 1: a bomb
// that removes 8 items is scored as 9.
void Bomb::Blast() {
    ICellController& center = LeaveCell(true);
    BombDeleteItem(center, ConfigData()._normalBombRedius, true);
    PlaySound(EClipName::BombExplosion);
    ScoreCountedItems(center);
    Order().RemoveFromExecutionOrder(ConfigData()._bombBlastRefreshDelay);
    DisableSceneObject();
}

void Bomb::ImmediateBlastForSkip() {
    BombDeleteItem(LeaveCell(false), ConfigData()._normalBombRedius, false);
    // The counter is an int, so this picks the overload for a number of items. Nothing is released
    // here, because a skipped blast was not counted.
    Score().AddScore(_itemCounter);
    DisableSceneObject();
}

void Bomb::BombDeleteItem(ICellController& center, int radius, bool isEmit) {
    for (ICellController* cell : Grid().GetCellsAround(center, radius)) Hit(*cell, isEmit);
}

void Bomb::ExcuteComboBoost(ICellController& cell, const Boost& secondBoost) {
    secondBoost.Type() == EItemType::Bomb ? StartBombBomb(cell) : StartBombRocket(cell);
}

void Bomb::StartBombBomb(ICellController& cell) {
    Particles().SetBombBombParticle(cell.Position());
    PlaySound(EClipName::BombBombBlast);
    After(ConfigData()._bombBombActionDelay, [this, &cell] {
        // Combine has already emptied the leader's cell and set the counter to 1, so LeaveCell is
        // not called here.
        BombDeleteItem(cell, ConfigData()._bombBombRedius, true);
        ScoreCountedItems(cell);
        Order().RemoveFromExecutionOrder(ConfigData()._bombBombRemoveDelay);
        DisableSceneObject();
    });
}

void Bomb::StartBombRocket(ICellController& cell) {
    const BoostConfigurationData& config = ConfigData();
    const Vec2 position = cell.Position();
    SetBoostState(EBoostState::Blast);
    _bands = BlastSteps(Grid().GetThickCellLineInTwoDirectionSorted(cell));

    PlaySound(EClipName::RocketBombTurn);
    SpawnEffect(OBJECTS_POOL_BOMB_ROCKET_PATICLE_NAME, position);
    After(kVolleyDelay, [position] { Particles().CreateRocketEffect(ETypeRoket::Horizontal, position, kBandWidth); });
    // The second volley waits for the first: with an interval of 0.05 and a remove delay of 0.3,
    // it would start at 1.2 + 0.1 + 0.3 = 1.6 seconds.
    After(kVolleyDelay + 2 * config._rocketDestroyInterval + config._boostRemoveDelay,
          [position] { Particles().CreateRocketEffect(ETypeRoket::Vertical, position, kBandWidth); });
    After(kSweepDelay, [this, &cell] { SweepBands(cell); });
}

void Bomb::SweepBands(ICellController& cell) {
    const BoostConfigurationData& config = ConfigData();
    // With 12 steps there are still 16 runs, the last four of which get an empty step and hit
    // nothing; with 20 steps there are 20. The release below uses the same number, so it cannot
    // come before the sweep's last step is due.
    const int runs = std::max(kMinSweepRuns, _bands.StepCount());
    PlaySound(EClipName::RocketBombBlast);
    Tasks().RepeatTask(config._rocketDestroyInterval, runs, Bind(this, [this, &cell] { BandStep(cell); }),
                       Bind(this, [this, &cell] {
                           ScoreCountedItems(cell);
                           DisableSceneObject();
                       }));
    Order().RemoveFromExecutionOrder(config._rocketDestroyInterval * runs + config._boostRemoveDelay);
}

void Bomb::BandStep(const ICellController& center) {
    const std::span<const RemoveableGroup> step = _bands.Next();
    // Each band is scored on its own.
    if (!step.empty() && step.front().id == RemoveableGroup::kSecondBandId) {
        ScoreCountedItems(center);
        _itemCounter = 0;
    }
    for (const RemoveableGroup& entry : step) Hit(*entry.targetCell, true);
}

}  // namespace yumbo
