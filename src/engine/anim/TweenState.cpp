/*
 * Advances tweens in time. Run adds the frame's time to each top-level tween and calls Seek, which
 * works out the round and the time within it. Apply then steps the tween's own value and seeks its
 * members, which recurse the same way. Callbacks may kill or extend a tween midway, so the ended
 * flag is checked again after them.
 */
#include "engine/anim/TweenState.h"

#include <limits>

#include "engine/core/Time.h"

namespace yumbo::detail {

float TweenState::TotalSeconds() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + seconds * static_cast<float>(loops);
}

void TweenState::Seek(float time, bool innerCallbacks, bool ownCallbacks) {
    if (ended) return;
    if (target.IsGone()) return End();
    if (time < delay) return;
    if (!std::exchange(started, true) && begin) step = begin();

    // Zero length counts as over, which also avoids dividing by it below.
    const bool isOver = time >= TotalSeconds() || seconds <= 0;
    const int currentRound = isOver ? std::max(loops, 1) - 1 : static_cast<int>((time - delay) / seconds);
    // A sequence first plays the old round to its end, so no member is left short, and then
    // rewinds. With a delay of 0.5 and rounds of 1 second, time 2.7 is round 2, 0.2 in.
    if (std::exchange(round, currentRound) != currentRound && !members.empty()) {
        Apply(seconds, innerCallbacks);
        for (const Member& member : members) member.tween->Rewind();
    }
    const float within = isOver ? seconds : time - delay - seconds * static_cast<float>(round);
    const bool backwards = loopMode == Tween::Loop::Yoyo && round % 2 == 1 && members.empty();
    Apply(backwards ? seconds - within : within, innerCallbacks);

    if (ended) return;
    onUpdate();
    if (!isOver || ended) return;
    // Set before the callback, so completing the tween from there does nothing.
    ended = true;
    if (ownCallbacks) onComplete();
    finished.SetResult();
}

void TweenState::Apply(float time, bool innerCallbacks) {
    if (step) step(ease(seconds > 0 ? time / seconds : 1));
    // By index, because a callback may add to the sequence.
    for (size_t i = 0; i < members.size() && !ended; ++i) {
        // A copy, since an insertion may move the vector's elements.
        const Member member = members[i];
        const float inner = time >= seconds ? member.tween->TotalSeconds() : time - member.at;
        member.tween->Seek(inner, innerCallbacks, innerCallbacks);
    }
}

// Leaves started set, so a new round reuses the first starting value.
void TweenState::Rewind() {
    ended = false;
    round = 0;
    for (const Member& member : members) member.tween->Rewind();
}

void TweenState::End() {
    ended = true;
    finished.SetResult();
}

bool TweenState::Animates(ObjectId object) const {
    return target == object ||
           std::ranges::any_of(members, [object](const Member& member) { return member.tween->Animates(object); });
}

void TweenList::Run(Phase phase) {
    if (phase != Phase::Animate) return;
    // Tweens added by callbacks wait for the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        const auto tween = running[i];
        if (tween->nested) continue;
        tween->elapsed += Time::Delta();
        if (!Guarded([&] { tween->Seek(tween->elapsed, true, true); })) tween->End();
    }
    std::erase_if(running, [](const auto& tween) { return tween->ended || tween->nested; });
}

}  // namespace yumbo::detail
