/*
 * Builds ready-made event definitions in code, a season pass and a special offer, without a server
 * or a file. Both start from RunningNow, which fills in the common fields and sets the windows
 * around the present, and then add their own products and rewards. Nothing is kept between calls,
 * so each call gives a new value with its own times.
 */
#include "events/core/GameEventDataCreator.h"

namespace yumbo::GameEventDataCreator {
namespace {

using enum RewardType;

// The windows are counted from the moment of the call, so the event is already active: the preview
// began two days ago and the start was yesterday. It stays active for five more days, then spends
// two days in the ended window before it expires.
template <class Definition>
Definition RunningNow(std::string name, int levelRequirement) {
    const DateTime now = DateTime::UtcNow();
    Definition event;
    event.Name = std::move(name);
    event.MinVersion = 1;
    event.LevelRequirement = levelRequirement;
    event.PreviewTime = now.AddDays(-2);
    event.StartTime = now.AddDays(-1);
    event.EndTime = now.AddDays(5);
    event.ExpireTime = now.AddDays(7);
    return event;
}

// The count is one chest; what it holds is in the nested list.
Reward ChestOf(std::string name, std::vector<Reward> contents) {
    return {.RewardType = Chest, .RewardCount = 1, .ChestType = std::move(name), .Rewards = std::move(contents)};
}

// The count is not multiplied into the contents. Callers write the full amounts themselves, so a
// combo of 3 lists 3 of each part, and the two must be changed together.
Reward ComboOf(std::string name, int count, std::vector<Reward> contents) {
    return {.RewardType = ComboBooster,
            .RewardCount = count,
            .ComboBoosterType = std::move(name),
            .Rewards = std::move(contents)};
}

}  // namespace

SeasonPassData CreateDefaultSeasonPassData() {
    auto pass = RunningNow<SeasonPassData>("SeasonPass", 31);
    pass.MaxHeartReward = 8;
    pass.Product = {.Id = "seasonpass_a", .Name = "SeasonPass", .Price = 15000};
    pass.GrandPrize = ChestOf("SPGrandPrize", {{Coin, 500}});
    // Each row is the points needed, the free reward and the pass reward. Points start again from
    // 0 in each stage, so the costs add up: stages 1 to 7 take 1 + 2 + 3 + 4 + 5 + 6 + 8 = 29
    // points, and the whole table takes 634. The place of a row is its stage number, by which
    // stored reward states are matched, so a row put in the middle shifts those after it.
    pass.Stages = {
        {0, Reward{Rocket, 1}, Reward{SeasonPass, 8}},
        {1, Reward{Oven, 1}, ComboOf("CubeRocket", 3, {{Cube, 3}, {Rocket, 3}})},
        {2, Reward{Bomb, 1}, Reward{Life, 1800}},
        {3, Reward{Cube, 1}, Reward{Coin, 25}},
        {4, Reward{Life, 900}, ComboOf("CubeBomb", 3, {{Cube, 3}, {Bomb, 3}})},
        {5, ChestOf("SPBronze", {{Coin, 10}, {Rocket, 1}}),
         ChestOf("SPGold", {{PizzaCutter, 1}, {Rocket, 1}, {Oven, 1}})},
        {6, Reward{Mixer, 1}, Reward{Hammer, 1}},
        {8, Reward{PizzaCutter, 1}, ComboOf("CubeRocket", 3, {{Cube, 3}, {Rocket, 3}})},
        {10, ComboOf("BombRocket", 1, {{Bomb, 1}, {Rocket, 1}}), Reward{Mixer, 1}},
        {10, Reward{Cube, 1}, Reward{Sauce, 3}},
        {10, ChestOf("SPBronze", {{Rocket, 1}, {PizzaCutter, 1}}),
         ChestOf("SPGreenBlue", {{Coin, 25}, {Bomb, 2}, {Cube, 2}, {PizzaCutter, 2}})},
        {15, Reward{Life, 900}, Reward{Life, 1800}},
        {15, Reward{Hammer, 1}, Reward{Mixer, 3}},
        {15, ComboOf("CubeBomb", 1, {{Cube, 1}, {Bomb, 1}}), Reward{Coin, 25}},
        {20, Reward{Mixer, 1}, ComboOf("CubeRocket", 3, {{Cube, 3}, {Rocket, 3}})},
        {20, Reward{Sauce, 1}, Reward{Rocket, 2}},
        {20, Reward{PizzaCutter, 1}, Reward{Life, 1800}},
        {25, Reward{Coin, 10}, ComboOf("BombRocket", 3, {{Bomb, 3}, {Rocket, 3}})},
        {25, Reward{Life, 900}, Reward{Sauce, 3}},
        {25, ComboOf("CubeRocket", 1, {{Rocket, 1}, {Cube, 1}}), ComboOf("CubeBomb", 3, {{Cube, 3}, {Bomb, 3}})},
        {25, ChestOf("SPBronze", {{Cube, 1}, {Oven, 1}}), ChestOf("SPPurple", {{Coin, 25}, {Oven, 2}, {Cube, 2}})},
        {30, Reward{Sauce, 1}, Reward{Bomb, 3}},
        {30, Reward{Cube, 1}, Reward{Hammer, 3}},
        {30, Reward{Bomb, 1}, Reward{Mixer, 2}},
        {30, Reward{Rocket, 1}, Reward{Life, 3600}},
        {40, Reward{Coin, 10}, Reward{Coin, 50}},
        {40, Reward{Life, 900}, ComboOf("CubeBomb", 3, {{Cube, 3}, {Bomb, 3}})},
        {40, ComboOf("BombRocket", 1, {{Bomb, 1}, {Rocket, 1}}), ComboOf("CubeBomb", 3, {{Cube, 3}, {Bomb, 3}})},
        {40, Reward{Bomb, 1}, Reward{Cube, 3}},
        {40, ComboOf("CubeRocket", 1, {{Rocket, 1}, {Cube, 1}}), ComboOf("BombRocket", 3, {{Rocket, 3}, {Bomb, 3}})},
        {50, ChestOf("SPBronze", {{PizzaCutter, 1}, {Oven, 1}}),
         ChestOf("SPBlue", {{Coin, 100}, {Bomb, 3}, {PizzaCutter, 3}})},
    };
    return pass;
}

// Open from level 20, well before the pass at 31, and sells a single product.
SpecialOfferData CreateDefaultSpecialOffer() {
    auto offer = RunningNow<SpecialOfferData>("SpecialOffer", 20);
    offer.SpecialOfferType = SpecialOfferTypes::Nowruz;
    offer.Products = {{.Id = "Special_Nowrooz_1", .Name = "SpecialOffer", .Price = 15900}};
    return offer;
}

}  // namespace yumbo::GameEventDataCreator
