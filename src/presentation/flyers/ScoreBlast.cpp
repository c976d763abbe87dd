#include "presentation/flyers/ScoreBlast.h"

#include "engine/core/Time.h"
#include "engine/text/TextRenderer.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/Localized.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {
namespace {

constexpr Vec2 kRise{0, 1};  // In one second.
constexpr float kArrivalSqrDistance = 0.01f;

}  // namespace

void ScoreBlast::DisplayScore(int score, Vec2 position, EColor textColor) {
    GetNode().SetActive(true);
    GetNode().SetPosition(position);
    _targetPosition = position + kRise;

    // Yellow digits would be too pale to read.
    if (textColor == EColor::Yellow || textColor <= EColor::None) textColor = EColor::Orange;
    _text->SetColor(Service<ISpriteDataBase>().GetParticleColor(static_cast<int>(textColor)));
    _text->SetText(LocalizedNumber(score));
}

void ScoreBlast::Update() {
    if (RiseUp()) ReturnToPool();
}

bool ScoreBlast::RiseUp() {
    GetNode().SetPosition(MoveTowards(GetNode().Position(), _targetPosition, Time::Delta()));
    return SqrDistanceFrom(GetNode().Position(), _targetPosition) < kArrivalSqrDistance;
}

}  // namespace yumbo
