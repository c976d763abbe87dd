/*
 * Clears a line or a cross of cells in steps, either on a timer or all at once when play is
 * skipped. A blast first fills _steps, then RemoveStep hits one group of cells at a time, and the
 * score is added after the last step. _steps, _selectedCell and _itemCounter carry the blast from
 * one timed call to the next, so the rocket object has to stay in use until the final callback
 * disables it.
 */
#include "board/boosts/Rocket.h"

#include "board/api/EItemType.h"
#include "board/api/IExecutionOrderManager.h"
#include "board/api/IScoreManager.h"
#include "board/config/BoostConfigurationData.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

// A line holds the board for as long as the longest one takes.
constexpr int kLongestFlight = PLAY_SIZE - 1;
// The most items that a cross is scored for.
constexpr int kMaxCrossScoreItems = 9;

}  // namespace

EItemType Rocket::Type() const { return EItemType::Rocket; }

// Picture 1 is the horizontal rocket; picture 0 serves for every other type.
void Rocket::SetRocketType(ETypeRoket type) {
    _type = type;
    _spriteRenderer->SetSprite(Sprites().GetRocketSprite(type == ETypeRoket::Horizontal ? 1 : 0));
}

void Rocket::Blast() {
    const BoostConfigurationData& config = ConfigData();
    LaunchEffect(Position(), _type);
    StartLine(true);
    PlaySound(EClipName::RocketExplosion);
    Tasks().RepeatTask(config._rocketDestroyInterval, _steps.EntryCount(), Bind(this, [this] { RemoveStep(true); }),
                       Bind(this, &Rocket::AddRocketScore));
    // The wait is that of the longest line, even when this one is shorter. With the default
    // timings and a flight of 8 steps it is 0.04 * 8 + 0.1 = 0.42 seconds.
    Order().RemoveFromExecutionOrder(config._rocketDestroyInterval * kLongestFlight + config._boostRemoveDelay);
}

// Does the whole blast within the call, with no effect, sound or timer. FinishLine comes last
// because it frees the cells that the steps have just hit.
void Rocket::ImmediateBlastForSkip() {
    StartLine(false);
    for (int steps = _steps.StepCount(); steps > 0; --steps) RemoveStep(false);
    Score().AddScore(_itemCounter);
    FinishLine();
}

// The second boost is not looked at: the result is a cross around the given cell, whichever way
// either rocket pointed.
void Rocket::ExcuteComboBoost(ICellController& cell, const Boost&) {
    const BoostConfigurationData& config = ConfigData();
    LaunchEffect(cell.Position(), ETypeRoket::Vertical);
    LaunchEffect(cell.Position(), ETypeRoket::Horizontal);
    _selectedCell = &cell;
    SetBoostState(EBoostState::Blast);
    _type = ETypeRoket::Plus;
    _steps = BlastSteps(Grid().GetCellInTwoDirectionSorted(cell));

    PlaySound(EClipName::RocketRocketBlast);
    Tasks().RepeatTask(config._rocketDestroyInterval, _steps.EntryCount(), Bind(this, [this] { RemoveStep(true); }),
                       Bind(this, [this] {
                           // A count of 14 is scored as 9, while a count of 6 stays 6.
                           _itemCounter = std::min(_itemCounter, kMaxCrossScoreItems);
                           ScoreCountedItems(*_selectedCell);
                           DisableSceneObject();
                       }));
    // Unlike a single line, the wait grows with the cross: 16 entries at the default timings give
    // 0.04 * 16 + 0.1 = 0.74 seconds.
    Order().RemoveFromExecutionOrder(config._rocketDestroyInterval * _steps.EntryCount() + config._boostRemoveDelay);
}

// The line is worked out from the parent cell before LeaveCell is called. The cell that LeaveCell
// returns is kept, because the score is added there later.
void Rocket::StartLine(bool isEmit) {
    ICellController& cell = *_parentCell;
    _steps = BlastSteps(_type == ETypeRoket::Horizontal ? Grid().GetCellInHorizontalDirection(cell)
                                                        : Grid().GetCellInVerticalDirection(cell));
    _selectedCell = &LeaveCell(isEmit);
}

void Rocket::LaunchEffect(Vec2 position, ETypeRoket direction) const {
    SpawnEffect(OBJECTS_POOL_PARTICLE_ROCKET, position).SetRotation(direction == ETypeRoket::Horizontal ? 0 : 90);
}

void Rocket::RemoveStep(bool isEmit) {
    for (const RemoveableGroup& entry : _steps.Next()) Hit(*entry.targetCell, isEmit);
}

void Rocket::AddRocketScore() {
    ScoreCountedItems(*_selectedCell);
    FinishLine();
}

// Goes through all entries of the line, not just those of the last step, so that no cell of it
// stays reserved.
void Rocket::FinishLine() {
    DisableSceneObject();
    for (const RemoveableGroup& entry : _steps.Entries()) entry.targetCell->FreeReservation();
}

}  // namespace yumbo
