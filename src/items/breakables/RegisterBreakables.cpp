/*
 * Sets up four breakable items for play and declares their facts. Each has a function that
 * registers its pool, any break effect and a maker that readies an item for an ItemOrder. The
 * clips built here are played by name from the item classes, so both take the names from the same
 * constants.
 */
#include "board/api/EItemType.h"
#include "items/RegisterItems.h"
#include "items/breakables/Ball.h"
#include "items/breakables/BirthCake.h"
#include "items/breakables/CandyJar.h"
#include "items/breakables/Chick.h"
#include "items/common/ItemKit.h"

namespace yumbo {
namespace {

void RegisterBall() {
    RegisterItemPool<Ball>("Ball", kItemPoolSize, "items/ball");
    RegisterBreakEffect(Ball::PARTICLEOBJECSTPOOLNAME,
                        {.pieces = {"fx/confetti", "fx/shard"}, .colors = {0xf2403f, 0xffcb21, 0x2f9bf0, 0xffffff}});
    // The ball is not reset here, as its class adds no fields.
    RegisterItemKind<Ball>(EItemType::Ball, "Ball", [](Ball&, const ItemOrder& order) {
        order.CountOnBoard();
        order.ConsumeGoalLimit();
    });
}

void RegisterChick() {
    RegisterItemPool<Chick>("Chick", kItemPoolSize, "items/chick_3", [](Chick& chick) {
        Node& body = BodyOf(chick);
        // ShowHit plays this clip by name at each hit that leaves the chick on the board.
        chick.GetAnimation().AddClip(Clip(std::string(Chick::kHitAnimation)).Squash(body).Shake(body));
    });
    RegisterItemKind<Chick>(EItemType::Chick, "Chick", [](Chick& chick, const ItemOrder&) { chick.ResetItem(); });
}

void DressBirthCake(BirthCake& cake) {
    Node& whole = AddPart(BodyOf(cake), "Cake", "items/birth_cake").GetNode();
    // In the order in which they go out.
    std::vector<Node*> candles;
    // One looping clip sways all the flames. It runs on an Animation of the inner cake node, apart
    // from the item's own, which plays the hit clips.
    Clip flicker = Clip("Flicker").Loop();
    for (const Vec2& at : {Px(-29, 26), Px(29, 26), Px(0, 30)}) {
        candles.push_back(&AddPart(whole, "Candle", "items/candle", at).GetNode());
        Node& flame = AddJointedPart(*candles.back(), "Flame", "items/candle_flame", Px(0, 8)).GetNode();
        // The candle is already in the list, so size runs 1, 2, 3 and the middle keys fall at 0.4,
        // 0.5 and 0.6. The flames sway out of step, yet all return to -7 at 1, where the loop
        // restarts.
        flicker.Rotate(flame, {{0, -7}, {0.3f + 0.1f * candles.size(), 7}, {1, -7}});
    }
    whole.Add<Animation>().Autoplay(flicker);

    for (size_t hits = 0; hits < BirthCake::kAnimations.size(); ++hits) {
        Clip clip = Clip(BirthCake::kAnimations[hits]).OnLayer(kStateLayer);
        if (hits == 0) {
            // Puts back the candles that a used cake has lost.
            for (Node* candle : candles) clip.Rest(*candle);
        } else {
            // Hit 1 takes candle 0 and hit 3 takes candle 2, so there must be one candle fewer
            // than clips. Each clip moves only its own candle and relies on the earlier clips to
            // have removed the others.
            Node& candle = *candles[hits - 1];
            clip.Squash(whole).Move(candle, {{0, {}}, {0.35f, Px(0, 50), Ease::OutQuad}}).FadeOut(candle, 0.1f);
        }
        cake.GetAnimation().AddClip(clip);
    }
}

void RegisterBirthCake() {
    RegisterItemPool<BirthCake>("BirthCake", kItemPoolSize, "", DressBirthCake);
    RegisterItemKind<BirthCake>(EItemType::BirthCake, "BirthCake",
                                [](BirthCake& cake, const ItemOrder&) { cake.ResetItem(); });
}

void RegisterCandyJar() {
    RegisterItemPool<CandyJar>("CandyJar", kItemPoolSize, "items/candy_jar_blue");
    // CreateParticle replaces the first picture with the sweet of the jar's colour, so the sweet
    // has to stay ahead of the shard.
    RegisterBreakEffect(CandyJar::PARTICLE_NAME,
                        {.pieces = {"items/candy_blue", "items/ice_shard"}, .count = 12, .size = 0.22f});
    RegisterItemKind<CandyJar>(EItemType::CandyJar, "CandyJar", [](CandyJar& jar, const ItemOrder& order) {
        jar.SetData(order.Color());
        order.CountOnBoard();
        order.ConsumeGoalLimit();
    });
}

}  // namespace

void RegisterBreakables() {
    RegisterBall();
    RegisterChick();
    RegisterBirthCake();
    RegisterCandyJar();
}

// Appends at the end, so kinds already in the list keep their order.
void DeclareBreakables(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Ball, .word = "Ball", .layer = Inside, .card = Introduced, .goal = GoalEntry(kOtherItemSprites)},
        {.type = EItemType::Chick, .word = "Chick", .layer = Inside, .card = Introduced, .goal = GoalBySubType("ChickSprites")},
        {.type = EItemType::BirthCake, .word = "BirthCake", .layer = Inside, .card = Introduced, .goal = GoalBySubType("BirthCakeSprites")},
        {.type = EItemType::CandyJar, .word = "CandyJar", .layer = Inside, .card = Introduced, .goal = GoalBySubType("CandyJarSprites")},
    });
    // clang-format on
}

}  // namespace yumbo
