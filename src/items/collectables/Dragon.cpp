/*
 * Runs one part of a dragon, and through its leader the whole of it. The parts share one
 * MotherDragon: when a fill-down starts, the leader asks it to move the dragon, and it calls
 * MoveDownDragon on each part. On collection the leader first has the other parts removed and then
 * flies to the goal itself. Until it flies, it also plays a random idle clip every few seconds.
 */
#include "items/collectables/Dragon.h"

#include "board/api/IGridManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "items/collectables/MotherDragon.h"

namespace yumbo {
namespace {

constexpr int kLeadingPart = 4;
constexpr float kFirstIdleSeconds = 10;
constexpr int kMinIdleSeconds = 5;
constexpr int kMaxIdleSeconds = 11;

}  // namespace

void Dragon::SetItem(int metaType, std::shared_ptr<MotherDragon> mother) {
    const int part = Checked(metaType, 1, kLeadingPart);
    _motherDragon = std::move(mother);
    // Enters this part in the shared object, which moves nothing until all four places are filled.
    _motherDragon->SetInsideDragon(*this, part);
    _isLeader = part == kLeadingPart;
    _animationSwitchTimer = kFirstIdleSeconds;
    _perviousAnimationIdex = -1;
    _animator->GetNode().SetActive(_isLeader);
    if (_isLeader)
        Listen(ETypeEvent::OnStartShifterFillDown, Bind(this, [this] { _motherDragon->MoveDragons(Grid()); }));
}

void Dragon::MoveDownDragon(int y) {
    ICellController& target = Grid().GetCell(_parentCell->Index().x, y);
    const Vec2 start = Position();
    _parentCell->ClearItem(this);
    target.AttachFillItem(this);
    // The part already belongs to the new cell. Its old position is put back so that the move
    // starts from there.
    SetPosition(start);
    StartMoveing(target, nullptr);
}

bool Dragon::ForceCollect(ICellController&, bool) {
    // The other parts refuse, so a dragon is collected once, through its leader.
    if (!_isLeader) return false;
    _motherDragon->DestroyInsideDragons();
    CollectAndFly();
    return true;
}

void Dragon::OnTakeOff() { _animator->SetTrigger(ANIMATION_FLYING); }

void Dragon::Update() {
    if (_isLeader && !IsMovingToGoal()) SwitchingAnimations();
    GoalMover::Update();
}

void Dragon::SwitchingAnimations() {
    _animationSwitchTimer -= Time::Delta();
    if (_animationSwitchTimer > 0) return;
    // Starting from the previous index makes the loop draw at least once. After clip 2 it draws
    // until it gets 0, 1 or 3; the first time the previous index is -1, so any clip will do.
    int index = _perviousAnimationIdex;
    while (index == _perviousAnimationIdex) index = Random::Index(ANIMATION_TRIGGERS.size());
    _perviousAnimationIdex = index;
    _animator->SetTrigger(ANIMATION_TRIGGERS[index]);
    // Whole seconds from 5 to 11, as Range leaves out its upper end.
    _animationSwitchTimer = static_cast<float>(Random::Range(kMinIdleSeconds, kMaxIdleSeconds + 1));
}

}  // namespace yumbo
