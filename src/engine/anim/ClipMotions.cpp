/*
 * Builds the shared motions out of the basic tracks, as a few keys from `at` to `at + seconds`.
 * Since keys for one property of one target join into one track, motions can be chained: PopIn at
 * 0 and PopOut at 1 hold scale 1 in between. Motions that overlap on the same property mix their
 * keys instead of adding up.
 */
#include "engine/anim/Clip.h"

namespace yumbo {

Clip& Clip::PopIn(ClipTarget target, float at, float seconds) {
    // OutBack goes a little past full size before it settles. With a later `at`, the node is held
    // at scale 0 until then.
    return Scale(target, {{at, 0}, {at + seconds, 1, Ease::OutBack}});
}

Clip& Clip::PopOut(ClipTarget target, float at, float seconds) {
    return Scale(target, {{at, 1}, {at + seconds, 0, Ease::InBack}});
}

Clip& Clip::Pulse(ClipTarget target, float at, float seconds, float peak) {
    return Scale(target, {{at, 1}, {at + seconds / 2, peak}, {at + seconds, 1}});
}

Clip& Clip::Squash(ClipTarget target, float at, float seconds, float amount) {
    // Width and height change in opposite directions, then swing back by half: an amount of 0.15
    // gives 1.15 by 0.85, then 0.925 by 1.075, then rest.
    return Stretch(target, {{at, {1, 1}},
                            {at + seconds * 0.3f, {1 + amount, 1 - amount}, Ease::OutQuad},
                            {at + seconds * 0.65f, {1 - amount / 2, 1 + amount / 2}},
                            {at + seconds, {1, 1}}});
}

Clip& Clip::Shake(ClipTarget target, float at, float seconds, float degrees) {
    // Each swing is smaller than the last: 10 degrees gives 10, -8, 5, -2.5 and 0.
    return Rotate(target, {{at, 0},
                           {at + seconds * 0.15f, degrees},
                           {at + seconds * 0.4f, -degrees * 0.8f},
                           {at + seconds * 0.62f, degrees * 0.5f},
                           {at + seconds * 0.82f, -degrees * 0.25f},
                           {at + seconds, 0}});
}

Clip& Clip::Hop(ClipTarget target, float height, float at, float seconds) {
    // Slows towards the top and speeds up on the way back, as a thrown thing does.
    return Move(target,
                {{at, {0, 0}}, {at + seconds / 2, {0, height}, Ease::OutQuad}, {at + seconds, {0, 0}, Ease::InQuad}});
}

Clip& Clip::SlideIn(ClipTarget target, Vec2 from, float at, float seconds) {
    return Move(target, {{at, from}, {at + seconds, {0, 0}, Ease::OutBack}});
}

Clip& Clip::SlideOut(ClipTarget target, Vec2 to, float at, float seconds) {
    return Move(target, {{at, {0, 0}}, {at + seconds, to, Ease::InBack}});
}

Clip& Clip::FadeIn(ClipTarget target, float at, float seconds) { return Fade(target, {{at, 0}, {at + seconds, 1}}); }
Clip& Clip::FadeOut(ClipTarget target, float at, float seconds) { return Fade(target, {{at, 1}, {at + seconds, 0}}); }

Clip& Clip::Spin(ClipTarget target, float seconds, float degrees) {
    // Linear, so that a looped whole turn joins without a change of speed.
    return Rotate(target, {{0, 0}, {seconds, degrees, Ease::Linear}});
}

Clip& Clip::Rest(ClipTarget target) {
    // Single keys at 0 hold for the whole clip unless other motions add to their tracks. A PopIn
    // at 0.5 s after Rest has keys 1 at 0 s and 0 at 0.5 s, so the node shrinks before it pops in.
    return Move(target, {{0, {0, 0}}}).Scale(target, {{0, 1}}).Rotate(target, {{0, 0}}).Fade(target, {{0, 1}});
}

}  // namespace yumbo
