/*
 * Builds the pieces that item templates are made of: child nodes with pictures or particles, and
 * pooled break effects. The part helpers add a child under the given parent, place it in the
 * parent's space and return its component, so the caller can go on adjusting it. A break effect is
 * only described at registration. Its nodes are filled in later, when the pool runs the builder it
 * was given.
 */
#include "items/common/ItemKit.h"

#include "framework/pools/PoolRegistry.h"

namespace yumbo {
namespace {

constexpr const char* kEffectBundle = "particles";
constexpr int kEffectOrder = 360;

// Puts the pieces on the root itself and the flash on a child. Gravity picks the motion: above 0
// the pieces leave through the upper half circle (0 to 180 degrees) with little drag and then
// fall; at 0 or below they leave in all directions and a drag of 5 soon slows them.
void BuildBreakEffect(Node& node, const BreakEffect& effect) {
    ParticleSettings pieces{.burst = effect.count,
                            .duration = 0,
                            .radius = {0.05f, 0.2f * effect.spread},
                            .lifetime = {0.5f, 0.8f},
                            .direction = effect.gravity > 0 ? ParticleRange(0, 180) : ParticleRange(0, 360),
                            .speed = {1.2f, 3.2f},
                            .gravity = effect.gravity,
                            .drag = effect.gravity > 0 ? 0.8f : 5,
                            .size = {effect.size * 0.7f, effect.size * 1.3f},
                            .endScale = 0.6f,
                            .rotation = {0, 360},
                            .spin = {-400, 400},
                            .sortingOrder = kEffectOrder + 1,
                            .whenDone = WhenDone::Deactivate};
    for (const std::string& name : effect.pieces) pieces.sprites.emplace_back(name);
    for (uint32_t rgb : effect.colors) pieces.colors.push_back(Color::Hex(rgb));
    node.Add<ParticleSystem>(std::move(pieces));

    // A single ring drawn at 360, one below the pieces at 361, so they come out in front of it.
    // Its size follows the spread: 0.4 for 1, 0.8 for 2.
    node.AddChild("Flash").Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite("fx/ring")},
                                                                .burst = 1,
                                                                .duration = 0,
                                                                .lifetime = 0.25f,
                                                                .size = 0.4f * effect.spread,
                                                                .endScale = 2.4f,
                                                                .fadeOut = 0.9f,
                                                                .sortingOrder = kEffectOrder});
    // Runs last, so the extension finds both the root's pieces and the flash in place.
    if (effect.extend) effect.extend(node);
}

}  // namespace

Node& BodyOf(Item& item) { return item.GetSpriteRenderer().GetNode(); }

SpriteRenderer& AddPart(Node& parent, std::string name, std::string_view sprite, Vec2 at, int order) {
    Node& part = parent.AddChild(std::move(name));
    part.SetLocalPosition(at);
    return part.Add<SpriteRenderer>(Sprite(sprite), order);
}

SpriteRenderer& AddJointedPart(Node& parent, std::string name, std::string_view sprite, Vec2 joint, int order) {
    SpriteRenderer& part = AddPart(parent, std::move(name), sprite, joint, order);
    // The pivot is a fraction of the picture, so this needs one. A joint at x 0.3 on a part 0.6
    // wide gives 0.5 + 0.5 = 1, the right edge. The node moved by the joint and the pivot by the
    // same distance, which leaves the picture centred on its parent.
    if (part.GetSprite()) part.SetPivot(Vec2(0.5f) + joint / part.Size());
    return part;
}

ParticleSystem& AddParticles(Node& parent, std::string name, ParticleSettings settings, Vec2 at) {
    Node& part = parent.AddChild(std::move(name));
    part.SetLocalPosition(at);
    // An order of 0 counts as not set and becomes 1, so a caller cannot ask for 0 itself.
    if (settings.sortingOrder == 0) settings.sortingOrder = 1;
    return part.Add<ParticleSystem>(std::move(settings));
}

void RegisterBreakEffect(std::string_view pool, BreakEffect effect) {
    // The builder keeps its own copy of the effect, since it can run after this call has returned.
    RegisterPool({.bundle = kEffectBundle, .name = std::string(pool), .count = kItemPoolSize},
                 [effect](Node& node) { BuildBreakEffect(node, effect); });
}

}  // namespace yumbo
