/*
 * Moves the fish up one cell after a player's move in which it kept its row, and plays idle tricks
 * in between. Board events drive it: an executed group allows a jump, the start of the fall locks
 * input, and the end of all movement decides on the jump and unlocks.
 */
#include "items/roamers/PufferFish.h"

#include <utility>

#include "board/api/IGridManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/scene/Node.h"

namespace yumbo {
namespace {

constexpr float kJumpSpeed = 2;
constexpr float kFirstIdleSeconds = 6;

}  // namespace

void PufferFish::InitializeItem() {
    _canPufferFishJump = false;
    _lastParentYIndex = 0;
    _moveBetweenCellSpeed = kMoveBetweenCellSpeed;
    _bubbleParticle->SetActive(true);
    StartRoutine(SwitchingAnimations());
    Listen(ETypeEvent::OnGamePlayStartUp, Bind(this, [this] { _lastParentYIndex = Row(); }));
    // The flag is only ever raised here, so a later single item does not cancel an earlier group.
    Listen(ETypeEvent::OnExecuteItem, Bind(this, [this](int itemCount) { _canPufferFishJump |= itemCount > 1; }));
    Listen(ETypeEvent::OnStartShifterFillDown, Bind(this, [this] { _inputLock.Take(); }));
    Listen(ETypeEvent::OnFinishAllMoveItems, Bind(this, &PufferFish::ApplyJumpingFish));
}

void PufferFish::ApplyJumpingFish() {
    // Restores speed and input first, whether or not a jump follows.
    FinishMoveItems(this);
    // The exchange comes first, so the permission is used up even if the fish has fallen.
    if (std::exchange(_canPufferFishJump, false) && Row() == _lastParentYIndex) JumpFish();
    _lastParentYIndex = Row();
}

void PufferFish::JumpFish() {
    ICellController& above = Grid().GetCell(_parentCell->Index() + GridIndex{0, 1});
    // A locked or empty cell above leaves the fish where it is, with input free.
    if (above.IsLock() || !above.HaveInsideItem()) return;
    _moveBetweenCellSpeed = kJumpSpeed;
    TradePlaces(above, Bind(this, &PufferFish::FinishMoveItems));
    _animator->SetTrigger(ANIMATION_JUMP);
    // Held until the trade calls FinishMoveItems.
    _inputLock.Take();
}

void PufferFish::FinishMoveItems(Item*) {
    _moveBetweenCellSpeed = kMoveBetweenCellSpeed;
    _inputLock.Release();
}

bool PufferFish::ForceCollect(ICellController&, bool) {
    // Ends the idle loop, whose next trigger would replace the puffed picture.
    StopAllRoutines();
    _bubbleParticle->SetActive(false);
    _animator->SetTrigger(ANIMATION_PUFF);
    CollectAndFly();
    return true;
}

Task<> PufferFish::SwitchingAnimations() {
    co_await Seconds(kFirstIdleSeconds);
    // Starts at a random trick and then takes them in turn, such as 1, 0, 1, until the routine is
    // stopped.
    for (size_t next = Random::Index(ANIMATION_TRIGGERS.size());; next = (next + 1) % ANIMATION_TRIGGERS.size()) {
        _animator->SetTrigger(ANIMATION_TRIGGERS[next]);
        co_await Seconds(static_cast<float>(Random::Range(4, 6)));
    }
}

}  // namespace yumbo
