/*
 * Sets up the two Spreader items: RegisterSpreaders gives them pools, kinds and the soap's break
 * effect, and DeclareSpreaders appends their rows to the list of kinds.
 */
#include "board/api/EItemType.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/spreaders/Snowman.h"
#include "items/spreaders/Soap.h"

namespace yumbo {
namespace {

// One function serves both kinds, because SetData belongs to their shared base.
void Ready(Spreader& item, const ItemOrder& order) {
    item.SetData();
    order.CountOnBoard();
}

}  // namespace

void RegisterSpreaders() {
    RegisterItemPool<Snowman>("Snowman", kItemPoolSize, "items/snowman");
    RegisterItemKind<Snowman>(EItemType::SnowMan, "Snowman", Ready);

    RegisterItemPool<Soap>("Soap", kItemPoolSize, "items/soap");
    // Soap::DestroyItem spawns the effect by this same constant. Snowman spawns none in its own
    // DestroyItem, so it registers none here.
    RegisterBreakEffect(
        Soap::PARTICLE_SOAP_NAME,
        {.pieces = {"fx/ring", "fx/dot"}, .colors = {0xffffff, 0x8cf2e0, 0xffb8dc}, .count = 14, .gravity = 0});
    RegisterItemKind<Soap>(EItemType::Soap, "Soap", Ready);
}

void DeclareSpreaders(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::SnowMan, .word = "SnowMan", .layer = Inside, .card = Introduced, .goal = GoalEntry("SnowmanSprites")},
        {.type = EItemType::Soap, .word = "Soap", .layer = Inside, .card = Introduced, .goal = GoalEntry("SoapSprites")},
    });
    // clang-format on
}

}  // namespace yumbo
