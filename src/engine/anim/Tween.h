// Tweens: changes over time to values that are only known at run time. (Fixed motions are clips.)
//
//     Tween::Move(node, target, 0.3f).SetEase(Ease::InBack).OnComplete(Bind(this, &Flyer::Landed));
//     Tween::Sequence().Append(Tween::Scale(node, 1.2f, 0.1f)).AppendInterval(0.5f).Append(Tween::Fade(node, 0, 0.2f));
//
// A Tween is a handle that may be dropped or kept; an empty or finished one ignores every call. A tween reads its
// starting value when it begins, runs whether or not its target is active, and ends quietly with its target.
#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace yumbo {

class Node;
class Visual;

namespace detail {
struct TweenState;
}

class Tween {
public:
    enum class Loop { Restart, Yoyo };

    Tween() = default;

    // Move works in the world, the others relative to the parent. Shift moves the node's Offset.
    static Tween Move(Node& node, Vec2 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween LocalMove(Node& node, Vec2 to, float seconds);
    static Tween LocalMoveX(Node& node, float to, float seconds);
    static Tween LocalMoveY(Node& node, float to, float seconds);
    static Tween Shift(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
    static Tween Rotate(Node& node, float degrees, float seconds);
    static Tween Tilt(Node& node, Vec2 degrees, float seconds);
    // The opacity of a whole subtree.
    static Tween Fade(Node& node, float to, float seconds);
    static Tween Fade(Visual& visual, float to, float seconds);
    static Tween Tint(Visual& visual, Color to, float seconds);
    // Springs out by `amount` and back, dying away, with about `vibrato` swings a second.
    static Tween PunchScale(Node& node, Vec2 amount, float seconds, int vibrato = 10);
    static Tween PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato = 10);
    // Any number; its target is the callback's owner.
    static Tween Value(float from, float to, float seconds, Callback<float> apply);

    // A sequence takes over the tweens put into it. It carries on, with its callbacks, past one whose target is gone.
    static Tween Sequence();
    Tween Append(const Tween& tween) const;
    // Starts together with the tween appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float at, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<> callback) const;
    Tween InsertCallback(float at, Callback<> callback) const;

    // The default is OutQuad.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(std::function<float(float)> ease) const;
    Tween SetDelay(float seconds) const;
    // A negative count loops for ever.
    Tween SetLoops(int count, Loop mode = Loop::Restart) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    bool IsActive() const;
    // Jumps to the end and calls OnComplete; a sequence's inner callbacks only if asked.
    void Complete(bool withInnerCallbacks = false) const;
    void Kill() const;
    // Ends when the tween completes or is killed.
    Task<> Finished() const;

    // Those that animate this node or component, and the sequences that hold one.
    static void KillAll(const Object& target);
    static void CompleteAll(const Object& target);

private:
    using Stepper = std::function<void(float)>;

    explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}
    // `begin` runs when the tween starts and returns what applies an eased fraction.
    static Tween Make(ObjectId target, float seconds, std::function<Stepper()> begin);
    template <class Target, class Get, class Set, class T>
    static Tween Between(Target& target, Get get, Set set, T to, float seconds);
    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<detail::TweenState> _state;
};

}  // namespace yumbo
