/*
 * Shows the cannon's charge and sends one flying ball to each target cell. The flyer is only a
 * picture: the real ball enters the grid when the flight lands, and only then plays its landing
 * clip. When the goal is covered, an event tells the rest of the game.
 */
#include "items/generators/BallCannon.h"

#include "board/api/EItemType.h"
#include "engine/anim/Animation.h"
#include "framework/pools/IObjectsPool.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/flyers/CubicBezierItem.h"

namespace yumbo {
namespace {

constexpr Vec2 kAboveTarget{0, 2};
constexpr float kBallSpeed = 1.2f;

}  // namespace

void BallCannon::SetData(int leftRight) {
    // A negative x scale mirrors the cannon together with everything under its node.
    GetNode().SetLocalScale({leftRight == 1 ? -1 : 1, 1});
    StartEmitting();
}

GoalCells BallCannon::FindTargets(int requestCount) const {
    return Grid().SearchGridForItemInside(requestCount, EItemType::Ball, 0);
}

void BallCannon::ShowCharge(int step) {
    // Step 1 shows entry 0 and step 2 entry 1; step 0 matches no entry, so the fuse is hidden.
    for (int i = 0; i < std::ssize(_wicks); ++i) _wicks[i]->SetActive(i == step - 1);
    if (step == 0) _animation->Play(CANNON_IDLE_ANIMATION);
    if (step == 1) PlayElasticAnimation();
    if (step != 2) return;
    _animation->Play(CANNON_START_SHAKE_ANIMATION);
    // Queued, so the lasting shake follows the starting one instead of cutting it off.
    _animation->PlayQueued(CANNON_SHAKE_ANIMATION);
}

void BallCannon::Fire(std::span<const GridIndex> targets) {
    PlaySound(EClipName::BallCannonShot);
    _animation->Play(CANNON_FIRE_ANIMATION);
    for (GridIndex target : targets) MoveBallCopy(target);
}

void BallCannon::MoveBallCopy(GridIndex target) {
    auto* flyer = Pools().GetObject<CubicBezierItem>(CubicBezierItem::kPoolName);
    if (!flyer) return;
    const Vec2 end = Grid().GetCell(target).Position();
    // Holds the cell by value, as it runs long after this call has ended.
    const auto generateBall = [target] { Grid().AddBallInGrid(target).GetAnimation().Play(kLandingAnimation); };
    // The curve's third point lies 2 units straight above the target, so the ball comes down on it
    // vertically from whichever side it was fired.
    flyer->StartMoveBall(Sprites().GetItemSprite(EItemType::Ball, 0),
                         {_ballCreatePoint->Position(), _nearStartPoint->Position(), end + kAboveTarget, end},
                         Landing(Bind(this, generateBall)), kBallSpeed);
    flyer->PlaySizeUpAnimation();
}

void BallCannon::OnGoalCovered() { Events().BroadcastEvent(ETypeEvent::OnAllBallCreated); }

}  // namespace yumbo
