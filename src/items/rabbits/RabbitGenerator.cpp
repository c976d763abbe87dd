/*
 * Shows the charge of a basket, and throws its gilded eggs at the cells the emitter has picked. A
 * throw is a coroutine that waits for the wind-up, sends the eggs off and returns the basket to
 * rest. When the goal is covered, an event tells every listening basket to shut down, but one with
 * a throw still waiting empties only after its eggs have left.
 */
#include "items/rabbits/RabbitGenerator.h"

#include "board/api/EItemType.h"
#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "engine/core/Wait.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

// Entries of the rabbit's sprite collection.
constexpr int kGoalSprite = 1;
constexpr int kRestingEgg = 2;
constexpr int kGildedEgg = 3;

constexpr float kThrowDelay = 0.5f;

// Shared by the baskets through Local, so one static call switches the deadlock check for them
// all.
struct RabbitLevel {
    bool isEndGame = false;
};

}  // namespace

void RabbitGenerator::ClearRabbitList() { Local<RabbitLevel>().isEndGame = true; }

void RabbitGenerator::KeepPlay() { Local<RabbitLevel>().isEndGame = false; }

bool RabbitGenerator::ChecksDeadLock() const { return !Local<RabbitLevel>().isEndGame; }

void RabbitGenerator::SetData() {
    // Clears a flag that an earlier level's end may have left set.
    KeepPlay();
    _throwsWaiting = 0;
    for (SpriteRenderer* egg : _eggRenderers) egg->GetNode().SetActive(true);
    StartEmitting();
    Listen(ETypeEvent::OnAllRabbitCreated, Bind(this, &RabbitGenerator::ShutDown));
}

Sprite RabbitGenerator::GetObjectiveSprite() const { return Sprites().GetChocolateRabbitSprite(kGoalSprite); }

GoalCells RabbitGenerator::FindTargets(int requestCount) const {
    return Grid().SearchGridForItemInside(requestCount, EItemType::ChocolateRabbit, 0);
}

void RabbitGenerator::ShowCharge(int step) {
    ChangeEggSprite(step);
    _middleEggAnimator->SetActive(step > 0);
    // Step 1 plays state 0 and step 3 plays state 2, after which the last state is queued as the
    // wait for the throw.
    _animation->Play(step == 0 ? RABBIT_GENERATOR_ANIMATION_IDLE_STATES : RABBIT_GENERATOR_ANIMATION_STATES[step - 1]);
    if (step == kHitsToArm) _animation->PlayQueued(RABBIT_GENERATOR_ANIMATION_STATES.back());
}

void RabbitGenerator::ChangeEggSprite(int gildedCount) {
    for (int i = 0; i < kHitsToArm; ++i)
        _eggRenderers[i]->SetSprite(Sprites().GetChocolateRabbitSprite(i < gildedCount ? kGildedEgg : kRestingEgg));
}

void RabbitGenerator::Fire(std::span<const GridIndex> targets) {
    // The targets are copied, because the coroutine outlives the caller's span.
    StartRoutine(MoveEggCopy({targets.begin(), targets.end()}));
}

Task<> RabbitGenerator::MoveEggCopy(std::vector<GridIndex> targets) {
    std::vector<Callback<>> landings;
    // The landings are made before the wait, and each is called only when its own egg arrives.
    for (GridIndex target : targets) landings.push_back(Landing(Bind(this, [target] { Visuals().CreateEgg(target); })));
    ChangeEggSprite(kHitsToArm);
    _animation->Play(RABBIT_GENERATOR_ANIMATION_STATES.back());
    // Counted until the delay is over, so that ShutDown does not hide eggs about to be thrown.
    ++_throwsWaiting;
    co_await Seconds(kThrowDelay);

    --_throwsWaiting;
    for (int i = 0; i < std::ssize(targets); ++i) {
        // Egg i flies to target i, so there may be no more targets than eggs.
        Visuals().MoveItemCurve(_eggRenderers[i]->GetNode().Position(), Sprites().GetChocolateRabbitSprite(kGildedEgg),
                                i, targets[i], Bind(this, [landing = landings[i]](int) { landing(); }));
    }
    ShowCharge(0);
    // Repeats the shutdown that was put off if the event came during the delay.
    if (IsShutDown()) ShutDown();
}

void RabbitGenerator::OnGoalCovered() { Events().BroadcastEvent(ETypeEvent::OnAllRabbitCreated); }

// The basket stays empty once its last eggs have left.
void RabbitGenerator::ShutDown() {
    if (_throwsWaiting > 0) return;
    for (SpriteRenderer* egg : _eggRenderers) egg->GetNode().SetActive(false);
}

}  // namespace yumbo
