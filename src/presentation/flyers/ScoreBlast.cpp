/*
 * Shows a number, lifts it toward a point one unit above its start at one unit a second, and
 * switches it off near the top. Only the text is shifted to fit the screen; the node itself rises
 * straight up from the given position.
 */
#include "presentation/flyers/ScoreBlast.h"

#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/text/TextRenderer.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/Localized.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {
namespace {

constexpr Vec2 kRise{0, 1};  // In one second.
constexpr float kArrivalSqrDistance = 0.01f;
constexpr float kDigitWidth = 0.27f;

// How far sideways a number at `x` has to be drawn for all its digits to show.
float ShiftOntoScreen(float x, int score) {
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    const float halfWidth = static_cast<float>(std::to_string(score).size()) * kDigitWidth / 2;
    // With a view 10 units wide, three digits take 0.81, so the text's middle is kept within 5 -
    // 0.405 = 4.595 of zero. The floor of 0 keeps the bounds of the clamp in order when the number
    // is wider than the view.
    const float limit = std::max(camera->OrthographicSize() * camera->Aspect() - halfWidth, 0.f);
    return std::clamp(x, -limit, limit) - x;
}

}  // namespace

void ScoreBlast::DisplayScore(int score, Vec2 position, EColor textColor) {
    GetNode().SetActive(true);
    GetNode().SetPosition(position);
    _targetPosition = position + kRise;

    // Yellow digits would be too pale to read.
    if (textColor == EColor::Yellow || textColor <= EColor::None) textColor = EColor::Orange;
    _text->SetColor(Service<ISpriteDataBase>().GetParticleColor(static_cast<int>(textColor)));
    _text->SetText(LocalizedNumber(score));
    _text->GetNode().SetLocalPosition({ShiftOntoScreen(position.x, score), 0});
}

void ScoreBlast::Update() {
    if (RiseUp()) ReturnToPool();
}

bool ScoreBlast::RiseUp() {
    GetNode().SetPosition(MoveTowards(GetNode().Position(), _targetPosition, Time::Delta()));
    // The limit is a square, so arrival counts from 0.1 units away, after about 0.9 s.
    return SqrDistanceFrom(GetNode().Position(), _targetPosition) < kArrivalSqrDistance;
}

}  // namespace yumbo
