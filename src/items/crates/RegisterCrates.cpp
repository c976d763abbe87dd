/*
 * Sets up the crate kinds in three parts: a pool with its template, the break effects that the
 * crates spawn by name, and a maker that readies a crate from an order. The plain and the painted
 * crate share one dresser, since both show layers and play the same clips. Pool and effect names
 * must match those the makers and the crate classes use.
 */
#include "board/api/EItemType.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/crates/ColorLego.h"
#include "items/crates/MetalLego.h"

namespace yumbo {
namespace {

void DressCrate(Lego& crate) {
    Node& body = BodyOf(crate);
    // Parts are added innermost first, because ShowLayers keeps the first n entries active and
    // each part is drawn over the earlier ones.
    for (int layer = 1; layer <= Lego::kMaxLayers; ++layer)
        crate._childs.push_back(&AddPart(body, "Layer", fmt::format("items/crate_layer_{}", layer)).GetNode());

    // The fewer layers hold it together, the more a hit shakes it.
    float squash = 0.14f;
    // The names run from no layers to four, so the squash falls from 0.14 for the bare crate to
    // 0.06 for a full one.
    for (const char* name : Lego::kAnimationNames) {
        crate.GetAnimation().AddClip(Clip(name).Squash(body, 0, 0.3f, squash));
        squash -= 0.02f;
    }
}

}  // namespace

void RegisterCrates() {
    RegisterItemPool<Lego>("Lego", kItemPoolSize, "items/crate", DressCrate);
    RegisterBreakEffect(Lego::PUMPKEN_PARTICLE,
                        {.pieces = {"items/splinter"}, .colors = {0xf5c583, 0xd9964a, 0xb87534}, .size = 0.28f});
    RegisterBreakEffect(Lego::PUMPKEN_SLICE_PARTICLE,
                        {.pieces = {"items/bolt", "fx/confetti"}, .colors = {0xc3cbe6, 0x7d86ad}, .count = 6});
    RegisterItemKind<Lego>(EItemType::Lego, "Lego",
                           [](Lego& crate, const ItemOrder& order) { crate.SetPieceCount(order.metaData); });

    RegisterItemPool<ColorLego>("ColorLego", kItemPoolSize, "items/painted_crate_blue", DressCrate);
    // No colours are given here, as CreateParticle tints the splinters to the crate's own colour
    // when they spawn.
    RegisterBreakEffect(ColorLego::COLOR_COOKIE_PARTICLE_NAME,
                        {.pieces = {"items/splinter"}, .count = 12, .size = 0.28f});
    RegisterItemKind<ColorLego>(EItemType::ColorLego, "ColorLego", [](ColorLego& crate, const ItemOrder& order) {
        crate.SetData(order.metaData, order.Color());
    });

    // Needs no dresser: a steel crate has no layers and plays no clips of its own.
    RegisterItemPool<MetalLego>("MetalLego", kItemPoolSize, "items/steel_crate");
    RegisterBreakEffect(MetalLego::PARTICLE_NAME,
                        {.pieces = {"items/bolt", "fx/shard"}, .colors = {0xf4f7ff, 0xc3cbe6, 0x7d86ad}, .count = 12});
    // Nothing in the order changes a steel crate, so it is used as the pool hands it out.
    RegisterItemKind<MetalLego>(EItemType::MetalLego, "MetalLego", [](MetalLego&, const ItemOrder&) {});
}

void DeclareCrates(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Lego, .word = "Lego", .layer = Fill, .card = Introduced, .goal = GoalEntry(kOtherItemSprites, 1)},
        {.type = EItemType::ColorLego, .word = "ColorLego", .layer = Fill, .card = Introduced, .goal = GoalEntry(kOtherItemSprites, 4)},
        {.type = EItemType::MetalLego, .word = "MetalLego", .layer = Fill, .card = Introduced, .goal = GoalEntry(kOtherItemSprites, 13)},
    });
    // clang-format on
}

}  // namespace yumbo
