// What the kinds' templates are made from. A feature folder declares each kind's pool, its effects and its maker:
//
//     RegisterItemPool<Duck>("Duck", kItemPoolSize, "items/duck", DressDuck);
//     RegisterBreakEffect("DuckParticle", {.pieces = {"fx/drop"}, .colors = {0x7fd0ff}});
//     RegisterItemKind<Duck>(EItemType::Duck, "Duck", [](Duck& duck, const ItemOrder& order) { ... });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/factory/ItemFactory.h"
#include "board/item/ItemTemplate.h"
#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace yumbo {

// Most levels need none of a given kind, so the pools start small and grow.
inline constexpr int kItemPoolSize = 2;

// Landing and the answer to a tap play on layer 0 and move the body. Clips that show a kind's state play on this
// layer and move its parts, so that neither cuts the other short.
inline constexpr int kStateLayer = 1;

// From pixels of the drawings (a cell is 120), with y up.
constexpr Vec2 Px(float x, float y) { return {x / kDefaultPixelsPerUnit, y / kDefaultPixelsPerUnit}; }

Node& BodyOf(Item& item);
// Parts are drawn over the body's own picture, each over those added before it; an order below 0 goes behind.
SpriteRenderer& AddPart(Node& parent, std::string name, std::string_view sprite, Vec2 at = {}, int order = 1);
// A part whose drawing lies over its parent's, centre on centre, and that turns about `joint`.
SpriteRenderer& AddJointedPart(Node& parent, std::string name, std::string_view sprite, Vec2 joint, int order = 1);
ParticleSystem& AddParticles(Node& parent, std::string name, ParticleSettings settings, Vec2 at = {});

// The maker of a kind that takes one pool's item and readies it.
template <class T>
void RegisterItemKind(EItemType type, std::string_view pool, std::function<void(T&, const ItemOrder&)> ready) {
    RegisterItemKind(type, [pool = std::string(pool), ready](const ItemOrder& order) -> Item& {
        T& item = order.Take<T>(pool);
        ready(item, order);
        return item;
    });
}

// Pieces that burst out of a flash and fall. The root's particle system throws the pieces.
struct BreakEffect {
    std::vector<std::string> pieces;
    std::vector<uint32_t> colors;  // 0xRRGGBB tints, for white pieces.
    int count = 9;
    float size = 0.18f;
    float gravity = 11;
    float spread = 1;  // 2 suits an item of 2 x 2 cells.
    Template extend;   // Adds to the finished effect.
};

void RegisterBreakEffect(std::string_view pool, BreakEffect effect);

}  // namespace yumbo
