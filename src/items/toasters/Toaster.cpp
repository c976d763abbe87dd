/*
 * Turns each counted hit into a toast that flies to the goal. OnCollectItem reports the hit, and
 * StartMovement takes the target and starts the pop. After the pop, StartObjective adds a flight
 * record, which GoToObjective advances on each Update until it lands.
 */
#include "items/toasters/Toaster.h"

#include "board/api/EItemType.h"
#include "board/api/ILevelManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/gfx/SpriteRenderer.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/VectorExtentions.h"
#include "presentation/flyers/BoardFloor.h"
#include "presentation/flyers/ObjectiveCopy.h"

namespace yumbo {
namespace {

constexpr float kMaxSwing = 0.7f;
constexpr float kDipBelowGoal = 7.5f;

}  // namespace

void Toaster::SetUpItem() {
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &Toaster::DisableSceneObject));
}

// Both paths return false, so a hit never collects the toaster itself. With the goal met, the hit
// makes no sound and reports nothing.
bool Toaster::OnCollectItem(ICellController&, bool, Item*) {
    if (Level().IsObjectiveAchive(EItemType::Toaster, 0)) return false;
    PlaySound(EClipName::ToasterHit);
    ReportCollected(true, true);
    return false;
}

void Toaster::StartMovement(Vec2 objectivePosition, int objectiveIndex) {
    _objectivePosition = objectivePosition;
    _objectiveIndex = objectiveIndex;
    _toastSprite->GetNode().SetActive(true);
    _animation->Play(TOAST_ANIMATION_NAME);
    _animation->Play(TOASTER_CLIP_NAME);
    StartRoutine(StartObjective());
}

Task<> Toaster::StartObjective() {
    co_await Seconds(kPopSeconds);
    const Vec2 start = _toastSprite->GetNode().Position();
    const Vec2 goal = _objectivePosition;
    _toastSprite->GetNode().SetActive(false);
    // A copy makes the flight, which frees the toaster's own toast for the next pop. From x 0 to a
    // goal at x 3, y 10, the middle point starts as x 0.7, y 2.5, before the floor check. A speed
    // of 1.5 makes the flight last about 0.67 seconds.
    _toasterObjectives.push_back(
        {.ToastTransform = ObjectiveCopy::Take(_toastSprite->GetSprite(), start).GetNode(),
         .StartPosition = start,
         .MidPoint = KeepAboveTheBoardFloor(
             start, {start.x + std::clamp(goal.x - start.x, -kMaxSwing, kMaxSwing), goal.y - kDipBelowGoal}, goal),
         .EndPoint = goal,
         .Speed = Random::Range(1.f, 1.5f)});
}

void Toaster::GoToObjective() {
    for (ToasterObjectiveData& toast : _toasterObjectives) {
        toast.NormalTime += toast.Speed * Time::Delta();
        toast.ToastTransform->SetPosition(
            BezierCurve::GetQuadraticPoint(toast.StartPosition, toast.MidPoint, toast.EndPoint, toast.NormalTime));
        if (toast.NormalTime <= 1) continue;
        toast.ToastTransform->SetActive(false);
        Events().BroadcastEvent(ETypeEvent::OnObjectiveUpdate, _objectiveIndex, -1);
    }
    // Erasing inside the loop would invalidate its iterators. The test matches the one above, so a
    // toast that has been announced is not announced again.
    std::erase_if(_toasterObjectives, [](const ToasterObjectiveData& toast) { return toast.NormalTime > 1; });
}

void Toaster::OnDisable() {
    // Toasts still in the air are hidden and dropped without an OnObjectiveUpdate.
    for (const ToasterObjectiveData& toast : _toasterObjectives)
        if (toast.ToastTransform) toast.ToastTransform->SetActive(false);
    _toasterObjectives.clear();
    _toastSprite->GetNode().SetActive(false);
    BoardItem::OnDisable();
}

}  // namespace yumbo
