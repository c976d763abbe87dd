/*
 * Registers the jam jar with its pool, two break effects and kind, one effect for a collected jar
 * and one for its shelf. DressJamJar supplies the shelf pictures and the jar node that JamJar's
 * code switches between and hides.
 */
#include "board/api/EItemType.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/jam/JamJar.h"

namespace yumbo {
namespace {

// Needs an entry for MiddleH, the fallback for shapes without a picture. The text ends the
// sprite's path: MiddleV loads items/shelf_middle_v.
constexpr std::pair<ShelfType, const char*> kShelves[] = {
    {ShelfType::Solo, "solo"},
    {ShelfType::Down, "down"},
    {ShelfType::Top, "top"},
    {ShelfType::MiddleV, "middle_v"},
    {ShelfType::Left, "left"},
    {ShelfType::Right, "right"},
    {ShelfType::DownLeft, "down_left"},
    {ShelfType::DownRight, "down_right"},
    {ShelfType::TopLeft, "top_left"},
    {ShelfType::TopRight, "top_right"},
    {ShelfType::MiddleH, "middle_h"},
};

void DressJamJar(JamJar& jar) {
    for (auto [type, name] : kShelves) jar._shelfSceneObjects[type] = Sprite(fmt::format("items/shelf_{}", name));
    // The jar is a separate node, so collecting can hide it while the shelf stays visible, and the
    // invalid shake moves it alone.
    jar._jamJarGO = &AddJointedPart(BodyOf(jar), "Jar", "items/jam_jar", Px(0, -44)).GetNode();
    jar.GetAnimation().AddClip(Clip(JamJar::INVALID_JamJar_ANIMATION_NAME).Shake(*jar._jamJarGO));
}

}  // namespace

void RegisterJam() {
    RegisterItemPool<JamJar>("JamJar", kItemPoolSize, "", DressJamJar);
    RegisterBreakEffect(JamJar::JAMJAR_PARTICLE,
                        {.pieces = {"fx/drop", "fx/dot"}, .colors = {0xd6246e, 0xff6fb0, 0xffffff}, .count = 12});
    RegisterBreakEffect(JamJar::JAMJAR_SHELF_PARTICLE,
                        {.pieces = {"items/splinter"}, .colors = {0x8cf2e0, 0x22c7b2}, .count = 7, .size = 0.28f});
    // The order's group index decides which neighbours a jar may join.
    RegisterItemKind<JamJar>(EItemType::JamJar, "JamJar", [](JamJar& jar, const ItemOrder& order) {
        jar.Setup(order.groupIndex);
        order.CountOnBoard();
    });
}

void DeclareJam(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::JamJar, .word = "JamJar", .layer = Fill, .card = Introduced, .goal = GoalBySubType("JamJarSprites")},
    });
    // clang-format on
}

}  // namespace yumbo
