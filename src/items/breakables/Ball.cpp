#include "items/breakables/Ball.h"

namespace yumbo {
namespace {

constexpr std::array kClipNames{EClipName::BallBlast1, EClipName::BallBlast2, EClipName::BallBlast3};

}  // namespace

void Ball::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) SpawnEffect(kParticlePoolName);
    PlayAnyOf(kClipNames);
    ReportWithoutFlight(isCountAsObjective);
    Events().BroadcastEvent(ETypeEvent::OnBallCollect);
    DisableSceneObject();
}

}  // namespace yumbo
