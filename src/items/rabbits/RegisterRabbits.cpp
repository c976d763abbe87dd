/*
 * Registers the chocolate rabbit and the basket that throws its eggs, with their clips, effects
 * and factories. The basket's static functions are also placed in ItemHooks, through which other
 * code can start a wave or switch the deadlock check without knowing the class. DeclareRabbits
 * adds the traits: the rabbit lies inside a cell, while the basket fills it.
 */
#include "board/api/EItemType.h"
#include "board/item/ItemHooks.h"
#include "engine/core/Local.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/rabbits/ChocolateRabbit.h"
#include "items/rabbits/RabbitGenerator.h"

namespace yumbo {
namespace {

void RegisterChocolateRabbit() {
    RegisterItemPool<ChocolateRabbit>(
        "ChocolateRabbit", kItemPoolSize, "items/rabbit_foil", [](ChocolateRabbit& rabbit) {
            rabbit.GetAnimation().AddClip(
                Clip(ChocolateRabbit::kHatchAnimation).PopIn(BodyOf(rabbit)).Shake(BodyOf(rabbit)));
        });
    RegisterBreakEffect(ChocolateRabbit::GOLDEN_RABBIT_PARTICLE,
                        {.pieces = {"fx/confetti", "fx/spark"}, .colors = {0xfff08a, 0xffcb21}});
    RegisterBreakEffect(ChocolateRabbit::CHOCOLATE_RABBIT_PARTICLE,
                        {.pieces = {"fx/shard"}, .colors = {0xb0703f, 0x7a4419}});
    RegisterItemKind<ChocolateRabbit>(EItemType::ChocolateRabbit, "ChocolateRabbit",
                                      [](ChocolateRabbit& rabbit, const ItemOrder& order) {
                                          // The state is reset first, and then the order counts
                                          // the rabbit on the board and takes it off the goal
                                          // limit for its sub-type.
                                          rabbit.SetData();
                                          order.CountOnBoard();
                                          order.ConsumeGoalLimit(order.subType);
                                      });
}

// Builds the basket and wires the fields that RabbitGenerator uses unchecked, so each egg and the
// shine must be set here. There must be one position for each hit needed.
void DressBasket(RabbitGenerator& basket) {
    constexpr std::array kEggPositions{Px(-31, 8), Px(31, 8), Px(0, 14)};
    constexpr const auto& kStates = RabbitGenerator::RABBIT_GENERATOR_ANIMATION_STATES;
    Node& body = BodyOf(basket);
    Node& shine = AddPart(body, "Shine", "items/basket_shine", Px(0, 16)).GetNode();
    shine.Add<Animation>().Autoplay(Clip("Turn").Spin(shine, 6).Loop());
    basket._middleEggAnimator = &shine;

    // These two clips gather a track for each egg in the loop below, so they are added to the
    // animation only once it has finished.
    Clip idle(RabbitGenerator::RABBIT_GENERATOR_ANIMATION_IDLE_STATES);
    Clip ready = Clip(kStates.back()).Loop();
    for (size_t i = 0; i < kEggPositions.size(); ++i) {
        basket._eggRenderers[i] = &AddPart(body, "Egg", "items/egg", kEggPositions[i]);
        Node& egg = basket._eggRenderers[i]->GetNode();
        idle.Rest(egg);
        // Each egg starts a little after the one before, at 0, 0.04 and 0.08 seconds, so they do
        // not shake in step.
        ready.Shake(egg, 0.04f * static_cast<float>(i), 0.25f, 14);
        // Hit i + 1 plays state i, in which egg i hops. The loop covers states 0 to 2, and the
        // fourth is the ready clip.
        basket.GetAnimation().AddClip(Clip(kStates[i]).Squash(body).Hop(egg, 0.14f));
    }
    AddPart(body, "Front", "items/basket_front");
    basket.GetAnimation().AddClip(idle).AddClip(ready);
}

void RegisterRabbitGenerator() {
    RegisterItemPool<RabbitGenerator>("RabbitGenerator", kItemPoolSize, "items/basket_back", DressBasket);
    RegisterItemKind<RabbitGenerator>(EItemType::RabitGenerator, "RabbitGenerator",
                                      [](RabbitGenerator& basket, const ItemOrder&) { basket.SetData(); });
    // Until these are set, the hooks do not lead to the basket's code.
    Local<ItemHooks>().GenerateRabbit = RabbitGenerator::GenerateRabbit;
    Local<ItemHooks>().ClearRabbitList = RabbitGenerator::ClearRabbitList;
    Local<ItemHooks>().KeepPlay = RabbitGenerator::KeepPlay;
}

}  // namespace

void RegisterRabbits() {
    RegisterChocolateRabbit();
    RegisterRabbitGenerator();
}

// The basket's word is spelled like its enum entry, with one b, unlike the name of its pool. It
// has no goal picture, as the goal shows the rabbit.
void DeclareRabbits(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::ChocolateRabbit, .word = "ChocolateRabbit", .layer = Inside, .card = Introduced, .goal = GoalEntry("ChocolateRabbitSprites", 1)},
        {.type = EItemType::RabitGenerator, .word = "RabitGenerator", .layer = Fill, .card = Introduced, .goal = kNoGoalPicture},
    });
    // clang-format on
}

}  // namespace yumbo
