/*
 * Turns short descriptions into scene nodes and particle settings for the effect templates.
 * AddPicture and AddParticles grow the node tree, while PlayOnce and EmitOnce put on a root what
 * makes the effect end itself. The burst functions return plain settings without touching the
 * scene, so a caller can pass them to AddParticles for a child or to EmitOnce for a root. Replay
 * works on a finished tree and restarts it by switching the node off and on.
 */
#include "presentation/effects/EffectKit.h"

#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "presentation/particles/EndGameParticle.h"

namespace yumbo {

// Switching off first makes the later switch-on a real change even for a node that is still
// active. The move happens in between, so that whatever starts on activation starts at the new
// position.
void Replay(Node& root, Vec2 position) {
    root.SetActive(false);
    root.SetPosition(position);
    root.SetActive(true);
}

namespace effect {

std::vector<Color> Rainbow() {
    return {Color::Hex(0x4db4ff), Color::Hex(0x74dc44), Color::Hex(0xffdc3c),
            Color::Hex(0xff5a58), Color::Hex(0xff9c38), Color::Hex(0xbc74ff)};
}

Node& AddPicture(Node& parent, std::string name, const PictureSettings& picture) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(picture.position);
    const Sprite sprite(picture.sprite);
    SpriteRenderer& renderer = node.Add<SpriteRenderer>(sprite, picture.order);
    renderer.SetColor(picture.color);
    // One scale serves both axes, so the height follows the width in proportion: a sprite 128
    // pixels wide asked to be 0.5 wide gets 256 pixels per unit. A missing sprite or a width of 0
    // skips this, which also avoids dividing by zero.
    if (sprite && picture.width > 0) renderer.SetPixelsPerUnit(sprite.Size().x / picture.width);
    return node;
}

Node& AddParticles(Node& parent, std::string name, ParticleSettings particles, Vec2 position) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    node.Add<ParticleSystem>(std::move(particles));
    return node;
}

void PlayOnce(Node& root, Clip clip) {
    // The event goes at the length the clip has on entry, so a caller must settle the length, for
    // example with Lasts, before the call. It has to be added before the clip is moved away below.
    clip.Event(clip.Length(), Bind(root.Add<EndGameParticle>(), &EndGameParticle::DeActive));
    root.Add<Animation>().Autoplay(std::move(clip));
}

void EmitOnce(Node& root, ParticleSettings particles) {
    // Overrides any whenDone the caller has set.
    particles.whenDone = WhenDone::Deactivate;
    root.Add<ParticleSystem>(std::move(particles));
}

// The width is the one reached at the end: a width of 3 starts at 1.875 and grows 1.6 times to 3.
ParticleSettings Flash(float width, Color color, float delay) {
    return {.sprites = {Sprite("fx/glow")},
            .burst = 1,
            .delay = delay,
            .lifetime = 0.28f,
            .size = width / 1.6f,
            .endScale = 1.6f,
            .colors = {color},
            .fadeOut = 0.9f,
            .blend = Blend::Additive,
            // An order of their own puts all flashes into one draw call.
            .sortingOrder = kFlashOrder - 1};
}

// Grows sixfold to the given width, and wider rings live longer: 3.2 takes about 0.39 seconds and
// 11 about 0.75.
ParticleSettings Shockwave(float width, Color color, float delay) {
    return {.sprites = {Sprite("fx/ring")},
            .burst = 1,
            .delay = delay,
            .lifetime = 0.25f + width * 0.045f,
            .size = width / 6,
            .endScale = 6,
            .colors = {color},
            .fadeOut = 0.6f,
            .sortingOrder = kLightOrder};
}

// With drag, a particle comes to rest `speed / drag` from where it started.
ParticleSettings Sparks(int count, float reach, std::vector<Color> colors, float delay) {
    // Drag 6 against speeds of 2.5 to 6 times the reach puts the resting distance between about
    // 0.42 and 1 times the reach, so the fastest spark approaches it without passing it.
    return {.sprites = {Sprite("fx/spark")},
            .burst = count,
            .delay = delay,
            .lifetime = {0.35f, 0.65f},
            .speed = {reach * 2.5f, reach * 6},
            .drag = 6,
            .size = {0.2f, 0.42f},
            .endScale = 0,
            .spin = {-200, 200},
            .colors = std::move(colors),
            .sortingOrder = kFlashOrder};
}

// Puffs start up to 0.3 of the reach from the centre and drag lets them coast at most another 0.7,
// which adds up to the reach before gravity is counted.
ParticleSettings Smoke(int count, float reach, float delay) {
    return {.sprites = {Sprite("fx/puff")},
            .burst = count,
            .delay = delay,
            .radius = reach * 0.3f,
            .lifetime = {0.4f, 0.7f},
            .speed = {reach * 2, reach * 4.2f},
            .gravity = -1.5f,
            .drag = 6,
            .size = {0.3f + reach * 0.2f, 0.4f + reach * 0.4f},
            .endScale = 0.1f,
            .rotation = {-30, 30},
            .spin = {-60, 60},
            .fadeIn = 0.1f,
            .fadeOut = 0.4f,
            .sortingOrder = kSmokeOrder};
}

// Here the reach is no upper limit: 4.5 / 3.5 lets the fastest star coast towards 1.29 times the
// reach, and gravity bends its path as well.
ParticleSettings Stars(int count, float reach, float delay) {
    return {.sprites = {Sprite("effects/star")},
            .burst = count,
            .delay = delay,
            .lifetime = {0.5f, 0.8f},
            .speed = {reach * 2.5f, reach * 4.5f},
            .gravity = 5,
            .drag = 3.5f,
            .size = {0.18f, 0.34f},
            .endScale = 0.2f,
            .spin = {-360, 360},
            .fadeOut = 0.15f,
            .sortingOrder = kFlashOrder};
}

}  // namespace effect
}  // namespace yumbo
