/*
 * Registers the large board items: for each a pool and a function that builds or dresses its
 * object, its break effects, and a factory that turns a level order into an item. The dressing
 * functions fill the public fields and add the clips that the item classes play by name, so both
 * sides must change together. Each factory assembles from every order it gets, but sets the item
 * up on just one of the four pieces. DeclareLarge stands apart, and appends the traits of each
 * kind to a shared list.
 */
#include "board/api/EItemType.h"
#include "framework/pools/PoolRegistry.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/large/Hanoi.h"
#include "items/large/HanoiTower.h"
#include "items/large/PepsiBox.h"
#include "items/large/Statue.h"

namespace yumbo {
namespace {

// The piece, of the four in level data, that carries the item's sub-type.
constexpr int kBottomLeftPiece = 3;

void BuildTower(Node& root, int pieceCount) {
    constexpr std::array kColorNames{"", "blue", "green", "yellow", "red", "orange", "purple"};
    constexpr float kLowestRing = -72;
    constexpr float kRingHeight = 29;
    constexpr float kAboveRod = 135;

    HanoiTower& tower = root.Add<HanoiTower>();
    tower._hanoiRodRenderer = &AddPart(root, "Rod", "items/tower_rod", {}, HanoiTower::kRodOrder);
    // The rings are made from the top down, and the first is placed so that the last lies on
    // kLowestRing whatever the count. With three pieces y runs -14, -43, -72.
    float y = kLowestRing + kRingHeight * static_cast<float>(pieceCount - 1);
    for (EColor color : Hanoi::RingColors(pieceCount)) {
        // The colour's numeric value is the index, so these names must follow the order of EColor.
        const char* name = kColorNames[static_cast<size_t>(color)];
        SpriteRenderer& front = AddPart(root, "Ring", fmt::format("items/tower_ring_{}", name), Px(0, y));
        Node& ring = front.GetNode();
        // The back hangs under the front's node, so a clip that moves the ring carries both
        // halves.
        SpriteRenderer& back = AddPart(ring, "Back", fmt::format("items/tower_hole_{}", name), Px(0, 15));
        // The lift depends on y, as a lower ring has farther to go: 149 from -14, but 207 from
        // -72.
        ring.Add<Animation>()
            .AddClip(Clip(HanoiTower::kLiftAnimation)
                         .Move(ring, {{0, {}}, {0.3f, Px(0, kAboveRod - y), Ease::OutQuad}})
                         .Shake(ring, 0, 0.3f, 6))
            .AddClip(Clip(HanoiTower::kVanishAnimation).PopOut(ring));
        tower._picese.push_back({&front, &back, Px(0, y)});
        y -= kRingHeight;
    }
}

void RegisterHanoi() {
    RegisterItemPool<Hanoi>("Hanoi", 1, "items/tower_base");
    for (int pieces = Hanoi::kMinPieces; pieces <= Hanoi::kMaxPieces; ++pieces) {
        // Each piece count has its own pool, whose name is at index 0 for kMinPieces. The count is
        // captured by value, since a build may run after the loop variable is gone.
        RegisterItemPool(Hanoi::HANOI_PIECES_OBJECT_NAME[pieces - Hanoi::kMinPieces], 1,
                         [pieces](Node& root) { BuildTower(root, pieces); });
    }
    RegisterBreakEffect(
        Hanoi::HANOI_PARTICLE_NAME,
        {.pieces = {"items/splinter", "fx/star"}, .colors = {0xf5c583, 0xffefcf}, .count = 6, .size = 0.25f});
    RegisterItemKind(EItemType::Hanoi, [](const ItemOrder& order) -> Item& {
        Hanoi& hanoi = FourCellItem::Assemble<Hanoi>(order, "Hanoi");
        if (order.metaData == kBottomLeftPiece) hanoi.SetPieces(order.subType);
        return hanoi;
    });
}

void DressBox(PepsiBox& box) {
    constexpr int kPerShelf = PepsiBox::kPieces / 2;
    constexpr int kMiddle = kPerShelf / 2;
    Node& body = BodyOf(box);
    for (int i = 0; i < PepsiBox::kPieces; ++i) {
        // The first half of the pins goes on the lower shelf, from left to right. An odd number
        // per shelf comes out centred: with five, kMiddle is 2 and x runs from -80 to 80.
        const Vec2 at = Px(40.f * static_cast<float>(i % kPerShelf - kMiddle), i < kPerShelf ? -65 : 21);
        box._pieceObject.push_back(&AddPart(body, "Pin", "items/pin_wood", at));
    }
    box._header = &AddPart(body, "Header", "items/booth_header_wood", Px(0, 90));
    // PepsiPiecesShakeAnimation plays such a curve over a time of 0 to 1 and multiplies its value
    // by the angle speed, so 0.7 at a speed of 30 gives 21 degrees. Each curve ends at 0, which
    // leaves the pin upright when the wobble stops.
    box._shakeAnimationCurves = {
        {{0, 0}, {0.12f, 0.7f}, {0.35f, -0.5f}, {0.6f, 0.25f}, {0.8f, -0.1f}, {1, 0}},
        {{0, 0}, {0.15f, -0.7f}, {0.4f, 0.45f}, {0.65f, -0.2f}, {1, 0}},
        {{0, 0}, {0.1f, 0.4f}, {0.28f, -0.6f}, {0.5f, 0.35f}, {0.75f, -0.15f}, {1, 0}},
    };

    Node& lights = AddPart(box._header->GetNode(), "Lights", "items/booth_lights").GetNode();
    // Unlit until the clip plays, whose last key fades the lights back to 0.
    lights.SetOpacity(0);
    box.GetAnimation()
        .AddClip(Clip(PepsiBox::SCORE_LIGHT_ANIMATION)
                     .OnLayer(kStateLayer)
                     .Fade(lights, {{0, 1}, {0.15f, 0.2f}, {0.3f, 1}, {0.45f, 0.2f}, {0.6f, 1}, {0.9f, 0}}))
        .AddClip(Clip(PepsiBox::kShakeAnimation).Shake(body, 0, 0.3f, 2));
}

void RegisterPepsiBox() {
    RegisterItemPool<PepsiBox>("PepsiBox", 1, "items/booth_wood", DressBox);
    RegisterBreakEffect(PepsiBox::PARTICLE_NAME, {.pieces = {"items/splinter", "fx/confetti"},
                                                  .colors = {0xd9964a, 0xffefcf, 0xffcb21},
                                                  .count = 7,
                                                  .size = 0.25f});
    RegisterItemKind(EItemType::PepsiBox, [](const ItemOrder& order) -> Item& {
        PepsiBox& box = FourCellItem::Assemble<PepsiBox>(order, "PepsiBox");
        if (order.metaData == kBottomLeftPiece) box.SetPieces(PepsiBox::kPieces, order.Color());
        return box;
    });
}

void DressStatue(Statue& statue) {
    constexpr float kExplosionSeconds = 0.18f;
    for (int stage = 0; stage < Statue::kStages; ++stage)
        statue._statueSprites[stage] = Sprite(fmt::format("items/statue_{}", stage));
    Node& body = BodyOf(statue);
    // The event at the end of the explosion is what disables the statue, as DestroyItem plays the
    // clip but leaves the object in place. Both steps share kExplosionSeconds, so it goes just
    // when it has shrunk away.
    statue.GetAnimation()
        .AddClip(Clip(Statue::UPGRADE_ANIMATION_NAME).Shake(body, 0, 0.35f, 4).Squash(body, 0, 0.3f, 0.06f))
        .AddClip(Clip(Statue::EXPLOSION_ANIMATION_NAME)
                     .PopOut(body, 0, kExplosionSeconds)
                     .Event(kExplosionSeconds, Bind(statue, &Statue::Disable)));
}

void RegisterStatue() {
    const std::vector<uint32_t> stone{0xc3cbe6, 0x9aa3c7, 0x7d86ad};
    RegisterItemPool<Statue>("Statue", 1, "items/statue_0", DressStatue);
    RegisterBreakEffect(Statue::UPGRADE_PARTICLE_NAME, {.pieces = {"fx/shard"}, .colors = stone, .spread = 2});
    RegisterBreakEffect(Statue::EXPLOSION_PARTICLE_NAME,
                        {.pieces = {"fx/shard", "fx/puff"}, .colors = stone, .count = 24, .size = 0.32f, .spread = 2});
    RegisterItemKind(EItemType::Statue, [](const ItemOrder& order) -> Item& {
        Statue& statue = FourCellItem::Assemble<Statue>(order, "Statue");
        // Clears the hits and the cracked picture that a reused statue would bring from its last
        // life.
        if (order.Side() == 0) statue.SetItem();
        return statue;
    });
}

}  // namespace

void RegisterLarge() {
    RegisterHanoi();
    RegisterPepsiBox();
    RegisterStatue();
}

void DeclareLarge(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Hanoi, .word = "Hanoi", .layer = Fill, .card = Introduced, .goal = GoalEntry(kOtherItemSprites, 14), .coversFourCells = true},
        {.type = EItemType::PepsiBox, .word = "PepsiBox", .layer = Fill, .card = Introduced, .goal = GoalEntry("ColorPepsiBoxSprites", 2), .coversFourCells = true},
        {.type = EItemType::ColorPepsiBox, .word = "ColorPepsiBox", .layer = None, .card = Introduced, .goal = GoalEntry(kOtherItemSprites, 7)},
        {.type = EItemType::Statue, .word = "Statue", .layer = Fill, .card = Introduced, .goal = GoalBySubType("StatueSprites"), .coversFourCells = true},
    });
    // clang-format on
}

}  // namespace yumbo
