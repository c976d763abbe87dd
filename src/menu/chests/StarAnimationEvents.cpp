/*
 * Plays the stars of a won level and flies them into the star chest. ShowStarAnimation sets off
 * the clip for the count, and the clip's events call MoveStarToBox for each star. That puts a copy
 * in the star's place and starts a task that runs Fly until the copy arrives. Each arrival is
 * broadcast for the chest to count, and that of star _indexEnd also runs the caller's callback.
 */
#include "menu/chests/StarAnimationEvents.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "framework/events/IEventManager.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "menu/chests/MainMenuStarChest.h"

namespace yumbo {
namespace {

constexpr float kSpeed = 10;  // world units a second
constexpr float kShrinkSpeed = 7;
constexpr float kMinScale = 0.4f;
constexpr float kArrivedWithin = 0.01f;
constexpr double kTrailSeconds = 1;

}  // namespace

const char* StarAnimationEvents::TriggerFor(int stars) {
    // Works only for 1 to kMostStars; ShowStarAnimation turns other counts away before it gets
    // here.
    return std::array{"OneStar", "TwoStar", "ThreeStar"}[stars - 1];
}

void StarAnimationEvents::ShowStarAnimation(int stars, Callback<> doneCallBack) {
    _doneCallBack = std::move(doneCallBack);
    if (stars < 1 || stars > kMostStars) return Log::Error("Star : {} is invalid", stars);
    _chestStarBox = GetNode().GetInParent<ui::Canvas>()->GetNode().GetInChildren<MainMenuStarChest>()->GetNode();
    _animator->SetTrigger(TriggerFor(stars));
}

void StarAnimationEvents::StarChestPlaySound() { PlaySound(EClipName::StarsStartMainMenu); }

void StarAnimationEvents::MoveStarToBox(int index) {
    const int star = index - 1;
    Node& copy = *_copies[star];
    const Node& original = *_stars[star];
    // The copy takes over the pose of the original, which the clip hides at the same moment, so
    // the change does not show.
    copy.SetPosition(original.Position());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    SetActiveCopyStar(star, true);
    ShowCopy(star, true);

    // The lower bound keeps Fly from dividing by zero if the star starts on top of the chest.
    const float distance = std::max(kArrivedWithin, glm::distance(copy.Position(), _chestStarBox->Position()));
    Tasks().RepeadTaskUntil(this, [=, this] { return Fly(star, distance); });
}

bool StarAnimationEvents::Fly(int index, float startDistance) {
    Node& copy = *_copies[index];
    // Read anew on each frame, so the star still finds the chest if the page moves under it.
    const Vec2 box = _chestStarBox->Position();
    if (glm::distance(copy.Position(), box) > kArrivedWithin) {
        copy.SetPosition(MoveTowards(copy.Position(), box, kSpeed * Time::Delta()));
        // Dividing by the starting distance fits the shrinking to the trip. The flight takes
        // distance / 10 seconds, so the scale can change by about 7 / 10 = 0.7 on the way, however
        // far the star has to go.
        copy.SetLocalScale(
            MoveTowards(copy.LocalScale(), Vec2{kMinScale}, kShrinkSpeed * Time::Delta() / startDistance));
        return false;
    }
    InvokeStarChestEvent();
    // The copy outlives its picture by a second, so that the trail's last particles can die out
    // instead of vanishing with the node.
    Tasks().StartDelayTask(Bind(this, [=, this] { SetActiveCopyStar(index, false); }), kTrailSeconds);
    ShowCopy(index, false);
    if (index == _indexEnd) OnStarAnimationDone();
    return true;
}

void StarAnimationEvents::SetActiveCopyStar(int index, bool active) { _copies[index]->SetActive(active); }

void StarAnimationEvents::ShowCopy(int index, bool isFlying) {
    Node& copy = *_copies[index];
    copy.Find("Picture")->SetActive(isFlying);
    auto& trail = *copy.GetInChildren<ParticleSystem>();
    isFlying ? trail.Play() : trail.Stop();
}

void StarAnimationEvents::InvokeStarChestEvent() { Events().BroadcastEvent(ETypeEvent::OnStarCollectedToChest); }

void StarAnimationEvents::OnStarAnimationDone() {
    // The callback is moved out before it runs, so it may start another show without the new
    // callback being wiped.
    std::exchange(_doneCallBack, {})();
    Events().BroadcastEvent(ETypeEvent::OnAllStarCollectingDone);
}

}  // namespace yumbo
