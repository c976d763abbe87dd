/*
 * Builds the firework box as a back picture, five rockets and a front, and registers its pool and
 * maker. The template always holds all five rockets; the layout chosen later by ResetItem moves
 * them and hides the one that is not used.
 */
#include "board/api/EItemType.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/firework/Firework.h"
#include "items/firework/FireworkRocket.h"

namespace yumbo {
namespace {

struct RocketLook {
    EColor color;
    const char* sprite;
    std::array<Vec2, 2> places;
};

// Places for layouts 1 and 2, measured from the centre of the body. Purple's second place is left
// empty because Reset hides that rocket in layout 2.
constexpr RocketLook kRockets[] = {
    {EColor::Blue, "items/firework_rocket_blue", {Px(-86, 14), Px(-78, 16)}},
    {EColor::Green, "items/firework_rocket_green", {Px(-43, 34), Px(-26, 34)}},
    {EColor::Yellow, "items/firework_rocket_yellow", {Px(0, 14), Px(26, 34)}},
    {EColor::Red, "items/firework_rocket_red", {Px(43, 34), Px(78, 16)}},
    {EColor::Purple, "items/firework_rocket_purple", {Px(86, 14), {}}},
};

void DressFirework(Firework& box) {
    Node& body = BodyOf(box);
    for (const RocketLook& look : kRockets) {
        Node& rocket = AddPart(body, "Rocket", look.sprite).GetNode();
        // The component sits on the picture's own node, so switching that node off both hides the
        // rocket and marks it as collected.
        box.fireworkRockets.push_back(&rocket.Add<FireworkRocket>(look.color, look.places));
    }
    // Added after the rockets at the same order, so it is drawn over them and they appear to stand
    // inside the box.
    AddPart(body, "Front", "items/firework_front");
    box.GetAnimation().AddClip(Clip(Firework::kLaunchAnimation).Squash(body, 0, 0.3f, 0.06f));
}

}  // namespace

void RegisterFirework() {
    RegisterItemPool<Firework>("Firework", kItemPoolSize, "items/firework_back", DressFirework);
    RegisterItemKind(EItemType::Firework, [](const ItemOrder& order) -> Item& {
        auto& box = FourCellItem::Assemble<Firework>(order, "Firework");
        // Only the order with metaData 3 sets the layout. For other orders the box is returned as
        // Assemble left it, so its rockets are not reset again.
        if (order.metaData == 3) box.ResetItem(order.subType);
        return box;
    });
}

void DeclareFirework(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Firework, .word = "Firework", .layer = Fill, .card = Introduced, .goal = GoalBySubType("FireworkSprites"), .coversFourCells = true},
    });
    // clang-format on
}

}  // namespace yumbo
