/*
 * Creates tweens and edits them through shared handles. Every factory ends in Make, which puts a
 * new state in the world's list at once, so a tween runs without a start call. The state's begin
 * function is called on its first effective Seek, reads the starting value and returns the stepper
 * that writes each new one. Chained setters go through With, which skips empty and ended handles.
 * A sequence is a state with members, and Insert hands a tween over from the list to its sequence.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenState.h"
#include "engine/scene/Node.h"
#include "engine/scene/Visual.h"

namespace yumbo {
namespace {

using detail::TweenList;
using detail::TweenState;

// Swings out and back a whole number of times, each less far.
std::function<float(float)> Spring(float seconds, int vibrato) {
    // Counts half waves of the sine: 0.5 seconds at 10 gives 5 - 1 = 4. The factor 1 - t makes the
    // last value exactly 0, so a punch ends at rest.
    const float swings = std::max(1.0f, std::floor(seconds * static_cast<float>(vibrato)) - 1);
    return [swings](float t) { return std::sin(t * swings * kPi) * (1 - t); };
}

std::vector<std::shared_ptr<TweenState>> TweensOf(const Object& target) {
    // A copy, because completing a tween runs callbacks that may change the list. Nested tweens
    // are left out, since they can stay listed until the next Run; their sequence is found through
    // its members instead.
    auto tweens = Local<TweenList>().running;
    std::erase_if(tweens, [&](const auto& tween) { return tween->nested || !tween->Animates(target.InstanceId()); });
    return tweens;
}

}  // namespace

Tween Tween::Make(ObjectId target, float seconds, std::function<Stepper()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = target;
    state->seconds = seconds;
    state->begin = std::move(begin);
    Local<TweenList>().running.push_back(state);
    return Tween(state).SetEase(Ease::OutQuad);
}

// The raw pointer is safe, because a tween whose target is gone is never stepped.
template <class Target, class Get, class Set, class T>
Tween Tween::Between(Target& target, Get get, Set set, T to, float seconds) {
    return Make(target.InstanceId(), seconds, [object = &target, get, set, to]() -> Stepper {
        // Read when the tween begins, not when it is made, so a tween appended to a sequence
        // starts from where the earlier ones left the object.
        const T from = std::invoke(get, *object);
        // The end value is set as given, free of rounding in Mix.
        return [=](float t) { std::invoke(set, *object, t == 1 ? to : Mix(from, to, t)); };
    });
}

template <class Change>
Tween Tween::With(Change change) const {
    // The state is shared, so a change made through one copy of the handle holds for all copies.
    if (IsActive()) change(*_state);
    return *this;
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
    return Between(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveX(Node& node, float to, float seconds) {
    // The setter reads the current y on every step, so a MoveY on the same node can run at the
    // same time without either undoing the other.
    return Between(
        node, [](Node& n) { return n.Position().x; }, [](Node& n, float x) { n.SetPosition({x, n.Position().y}); }, to,
        seconds);
}

Tween Tween::MoveY(Node& node, float to, float seconds) {
    return Between(
        node, [](Node& n) { return n.Position().y; }, [](Node& n, float y) { n.SetPosition({n.Position().x, y}); }, to,
        seconds);
}

Tween Tween::LocalMove(Node& node, Vec2 to, float seconds) {
    return Between(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(Node& node, float to, float seconds) {
    return Between(
        node, [](Node& n) { return n.LocalPosition().x; },
        [](Node& n, float x) { n.SetLocalPosition({x, n.LocalPosition().y}); }, to, seconds);
}

Tween Tween::LocalMoveY(Node& node, float to, float seconds) {
    return Between(
        node, [](Node& n) { return n.LocalPosition().y; },
        [](Node& n, float y) { n.SetLocalPosition({n.LocalPosition().x, y}); }, to, seconds);
}

Tween Tween::Shift(Node& node, Vec2 to, float seconds) {
    return Between(node, &Node::Offset, &Node::SetOffset, to, seconds);
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
    return Between(node, &Node::LocalScale, [](Node& n, Vec2 scale) { n.SetLocalScale(scale); }, to, seconds);
}

Tween Tween::Rotate(Node& node, float degrees, float seconds) {
    return Between(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds);
}

Tween Tween::Tilt(Node& node, Vec2 degrees, float seconds) {
    return Between(node, &Node::Tilt, &Node::SetTilt, degrees, seconds);
}

Tween Tween::Fade(Node& node, float to, float seconds) {
    return Between(node, &Node::Opacity, &Node::SetOpacity, to, seconds);
}

Tween Tween::Fade(Visual& visual, float to, float seconds) {
    return Between(visual, [](Visual& v) { return v.GetColor().a; }, &Visual::SetAlpha, to, seconds);
}

Tween Tween::Tint(Visual& visual, Color to, float seconds) {
    return Between(visual, &Visual::GetColor, &Visual::SetColor, to, seconds);
}

Tween Tween::PunchScale(Node& node, Vec2 amount, float seconds, int vibrato) {
    const auto begin = [node = &node, amount]() -> Stepper {
        // The resting scale is captured when the tween begins. The spring ends on 0, which puts
        // that scale back.
        return [=, rest = node->LocalScale()](float t) { node->SetLocalScale(rest + amount * t); };
    };
    return Make(node.InstanceId(), seconds, begin).SetEase(Spring(seconds, vibrato));
}

Tween Tween::PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato) {
    // The amount is measured from an offset of zero, and the node ends with a zero offset whatever
    // it had before.
    const auto begin = [node = &node, amount]() -> Stepper { return [=](float t) { node->SetOffset(amount * t); }; };
    return Make(node.InstanceId(), seconds, begin).SetEase(Spring(seconds, vibrato));
}

Tween Tween::Value(float from, float to, float seconds, Callback<float> apply) {
    // The callback's owner is the target, so the tween ends with its owner and KillAll on the
    // owner finds it.
    return Make(apply.Owner(), seconds,
                [=]() -> Stepper { return [=](float t) { apply(t == 1 ? to : Mix(from, to, t)); }; });
}

// No target, no length and no stepper: the length grows as members are inserted.
Tween Tween::Sequence() { return Make({}, 0, nullptr); }

// Measures the tween's delay and loops now, so set them before inserting it. Putting a 0.3 second
// tween with a 0.1 second delay at 0.4 into a sequence of 0.5 seconds makes it 0.8 long.
Tween Tween::Insert(float at, const Tween& tween) const {
    if (!tween.IsActive()) return *this;
    return With([&](TweenState& sequence) {
        // From here on Run skips the tween and drops it from the list, so only the sequence
        // advances it.
        tween._state->nested = true;
        // An endless member would make the sequence infinitely long, so it plays once instead.
        tween._state->loops = std::max(tween._state->loops, 1);
        // Upper bound keeps members with the same start time in the order they were inserted.
        const auto place = std::ranges::upper_bound(sequence.members, at, {}, &TweenState::Member::at);
        sequence.members.insert(place, {at, tween._state});
        sequence.seconds = std::max(sequence.seconds, at + tween._state->TotalSeconds());
    });
}

Tween Tween::Append(const Tween& tween) const {
    // The current end becomes the start for this tween and for later Joins. After appending 0.3
    // and then 0.5 seconds, a Join starts at 0.3 too.
    return With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.seconds; }).Join(tween);
}

// The check comes first because an empty handle has no state to read lastAppendedAt from.
Tween Tween::Join(const Tween& tween) const { return IsActive() ? Insert(_state->lastAppendedAt, tween) : *this; }
Tween Tween::AppendInterval(float seconds) const { return Append(Make({}, seconds, nullptr)); }
// An empty sequence has zero length, so it completes, and calls back, as soon as the outer
// sequence reaches it.
Tween Tween::AppendCallback(Callback<> callback) const { return Append(Sequence().OnComplete(std::move(callback))); }

Tween Tween::InsertCallback(float at, Callback<> callback) const {
    return Insert(at, Sequence().OnComplete(std::move(callback)));
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return SetEase([=](float t) { return Eased(ease, t, overshoot); });
}

Tween Tween::SetEase(std::function<float(float)> ease) const {
    return With([&](TweenState& state) { state.ease = std::move(ease); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop mode) const {
    return With([&](TweenState& state) {
        // A count of 0 is taken as one round; negative counts stay as they are and mean endless.
        state.loops = count == 0 ? 1 : count;
        state.loopMode = mode;
    });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const { return _state && !_state->ended; }

void Tween::Complete(bool withInnerCallbacks) const {
    const auto state = _state;  // a callback may overwrite this handle
    // An endless tween has no end to jump to, so it is left running, also by CompleteAll.
    if (state && state->loops > 0) state->Seek(state->TotalSeconds(), withInnerCallbacks, true);
}

void Tween::Kill() const {
    // OnComplete is not called, but a task waiting on Finished is released.
    if (const auto state = _state) state->End();
}

Task<> Tween::Finished() const { return _state ? _state->finished.GetTask() : Task<>(); }

void Tween::KillAll(const Object& target) {
    for (const auto& state : TweensOf(target)) state->End();
}

void Tween::CompleteAll(const Object& target) {
    for (const auto& state : TweensOf(target)) Tween(state).Complete();
}

}  // namespace yumbo
