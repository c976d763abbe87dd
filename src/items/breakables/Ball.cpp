/*
 * Bursts the ball and reports it, with no state of its own to keep between hits.
 */
#include "items/breakables/Ball.h"

namespace yumbo {
namespace {

constexpr std::array CLIP_NAMES{EClipName::BallBlast1, EClipName::BallBlast2, EClipName::BallBlast3};

}  // namespace

void Ball::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) SpawnEffect(PARTICLEOBJECSTPOOLNAME);
    // Outside the isEmit test, so a ball removed without particles still sounds.
    PlayAnyOf(CLIP_NAMES);
    ReportWithoutFlight(isCountAsObjective);
    Events().BroadcastEvent(ETypeEvent::OnBallCollect);
    DisableSceneObject();
}

}  // namespace yumbo
