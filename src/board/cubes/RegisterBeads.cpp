/*
 * Makes plain cubes known to the item factory and lists their kinds. Both makers go through
 * GenerateBead, which takes a cube from the pool and colours it, so a reused cube loses its old
 * look. They differ only in where the colour comes from.
 */
#include "board/cubes/RegisterBeads.h"

#include "board/api/EItemType.h"
#include "board/cubes/Bead.h"
#include "board/factory/ItemFactory.h"
#include "board/item/ItemTemplate.h"
#include "engine/core/Random.h"

namespace yumbo {
namespace {

constexpr std::string_view BEAD_NAME = "Toy";
// A full board, and some that are still on their way in.
constexpr int kPooledBeads = 100;

Bead& GenerateBead(const ItemOrder& order, EColor color) {
    Bead& bead = order.Take<Bead>(BEAD_NAME);
    bead.SetItemColor(color);
    return bead;
}

}  // namespace

void RegisterBeads() {
    RegisterItemPool<Bead>(BEAD_NAME, kPooledBeads, "", AddBeadClips);
    RegisterItemKind(EItemType::Bead,
                     [](const ItemOrder& order) -> Item& { return GenerateBead(order, order.Color()); });
    RegisterItemKind(EItemType::None, [](const ItemOrder& order) -> Item& {
        // The upper bound is left out of the draw: with 5 colours the call is Range(1, 6) and
        // gives 1 to 5.
        return GenerateBead(order, static_cast<EColor>(Random::Range(1, COLOR_COUNT + 1)));
    });
}

void DeclareBeads(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::None, .word = "None", .layer = Inside, .card = NotPlaced, .goal = kNoGoalPicture},
        {.type = EItemType::Bead, .word = "Bead", .layer = Inside, .card = WithoutCard, .goal = GoalBySubType("BeadSprites", -1)},
    });
    // clang-format on
}

}  // namespace yumbo
