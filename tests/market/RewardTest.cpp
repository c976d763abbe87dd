/*
 * Parses, claims and looks up rewards against a loaded profile. A claim goes through the
 * controller that the factory makes for the reward's name, and its effects are read back from the
 * profile and from two counters, one for header refreshes and one for finished claims. JSON
 * reading and the choice of a view are checked without claiming anything.
 */
#include "market/rewards/RewardCollection.h"
#include "market/rewards/RewardControllers.h"
#include "presentation/api/EPowerUpType.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"

namespace yumbo {
namespace {

using enum RewardType;

class RewardTest : public FrameworkTest {
protected:
    RewardTest() {
        Events().ListenToEvent(ETypeEvent::UpdateCoinCountInHeader, Bind(this, [this] { ++headerRefreshes; }));
    }
    void Claim(const Reward& reward) {
        factory.CreateInstance(reward.Name(), reward)->Claim("Test", "Test", Bind(this, [this] { ++claimsDone; }));
    }

    LoadedProfile profile{40};
    RewardControllerFactory factory;
    int headerRefreshes = 0;
    int claimsDone = 0;
};

TEST_F(RewardTest, KindsTravelByNameAndSurviveARoundTrip) {
    // The key "rewardtype" and the kinds "CHEST" and "pizzacutter" differ in case from the enum's
    // own names and still match.
    const auto chest = FromJsonText<Reward>(R"({"rewardtype": "CHEST", "RewardCount": 1, "ChestType": "SPGold",
        "Rewards": [{"RewardType": "pizzacutter", "RewardCount": 2}, {"RewardType": "Coin", "RewardCount": 0}]})");
    EXPECT_EQ(chest, (Reward{Chest, 1, "SPGold", {}, {{PizzaCutter, 2}, {Coin, 0}}}));
    // The Coin entry with a count of 0 survives parsing; it is GetExistingRewards that leaves it
    // out.
    EXPECT_EQ(chest.GetExistingRewards(), (std::vector<Reward>{{PizzaCutter, 2}}));
    EXPECT_EQ(FromJsonText<Reward>(ToJsonText(chest)), chest);
    EXPECT_EQ(ToJsonText(Reward{Life, 900}), R"({"RewardType":"Life","RewardCount":900})");

    // A missing, unknown or numeric kind, and a text that is no object, throw instead of falling
    // back to a default.
    for (const char* text : {R"({"RewardCount": 1})", R"({"RewardType": "Gem"})", R"({"RewardType": 0})", "[]"}) {
        EXPECT_THROW(FromJsonText<Reward>(text), JsonError) << text;
    }
}

TEST_F(RewardTest, AChestGrantsItsContentsQuietlyAndSkipsWhatHasNoController) {
    const uint32_t coins = profile->CoinCount();
    const int ovens = profile->GetPowerUpCount(EPowerUpType::Oven);

    // The entry of kind None has no controller: that is logged, and the Oven after it is still
    // granted.
    ExpectError("With Name : None");
    Claim({Chest, 1, "SPGold", {}, {{Coin, 25}, {None, 5}, {Oven, 2}}});
    EXPECT_EQ(profile->CoinCount(), coins + 25);
    EXPECT_EQ(profile->GetPowerUpCount(EPowerUpType::Oven), ovens + 2);
    EXPECT_EQ(headerRefreshes, 0);

    Claim({ComboBooster, 1, {}, "CubeBomb", {{Coin, 5}}});
    Claim({Coin, 5});
    Claim({SeasonPass, 8});
    // 25 from the chest, 5 from the combo booster's contents and 5 claimed directly make 35.
    EXPECT_EQ(profile->CoinCount(), coins + 35);
    EXPECT_EQ(headerRefreshes, 2);
    EXPECT_EQ(claimsDone, 3);
}

TEST_F(RewardTest, TheCollectionSaysWhyItHasNoView) {
    const RewardCollection collection;
    const std::pair<Reward, const char*> cases[] = {
        {{Chest, 1}, "ChestReward With Type Chest is null"},
        {{Chest, 1, "spgold"}, "There is no RewardView With Type : Chest and Name : spgold"},
        {{ComboBooster, 1}, "ComboBoosterReward With Type ComboBooster is null"},
        {{None, 1}, "There is no RewardView With Type : None"}};
    for (const auto& [reward, error] : cases) {
        ExpectError(error);
        EXPECT_EQ(collection.GetRewardView(reward, Node::Create("Parent")), nullptr);
    }
}

}  // namespace
}  // namespace yumbo
