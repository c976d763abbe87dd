/*
 * Drives a loaded profile through its calls and through broadcast events, then reads back its
 * counts, locks and announcements. The limits on lives and levels come from two mocked managers,
 * so a test fixes the rules and sees what the profile reports to them. Listeners share the event
 * manager with the profile and must be added before the change they watch. The fixture is built
 * anew for each test, so no progress carries over.
 */
#include "board/api/ItemEnums.h"
#include "framework/events/IEventManager.h"
#include "player/Neighbours.h"
#include "presentation/api/EPowerUpType.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"
#include "support/PowerUpLocks.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::NiceMock;
using testing::Pair;
using testing::Return;

class ProfileTest : public FrameworkTest {
protected:
    // This body runs after the members are built, so the profile does not see these answers while
    // it is being constructed.
    ProfileTest() {
        ON_CALL(hearts, MaxHeartCount).WillByDefault(Return(5));
        ON_CALL(levels, MaxGameLevel).WillByDefault(Return(150));
        ON_CALL(levels, LeagueStartIndex).WillByDefault(Return(50));
    }

    void Win(int level) { profile->AddLevelIndex(LevelMetaData::Started(level, 0, {})); }

    // The mocks stand before the profile so that they are built first and destroyed last. Once a
    // test expects a call, the same method called with other arguments fails even on a NiceMock.
    NiceMock<neighbours::MockHeartManager> hearts;
    NiceMock<neighbours::MockLevelManager> levels;
    LoadedProfile profile;
};

TEST_F(ProfileTest, CoinsStopAtZeroAndAnnounceTheirChange) {
    profile->SetRemoteGameData({.coinCount = 300});
    std::vector<std::pair<uint32_t, uint32_t>> announced;
    int changes = 0;
    // Listening starts after the server copy is in place, so its 300 coins are not among the
    // announcements. Removing 500 from 400 is announced as (0, 0), with neither argument holding
    // the earlier 400.
    Events().ListenToEvent(ETypeEvent::OnCoinCountChange,
                           Bind(this, [&](uint32_t now, uint32_t before) { announced.emplace_back(now, before); }));
    Events().ListenToEvent(ETypeEvent::OnGameDataChange, Bind(this, [&] { ++changes; }));

    profile->AddCoin(100);
    profile->RemoveCoin(500, false);
    EXPECT_THAT(announced, ElementsAre(Pair(400, 300), Pair(0, 0)));
    EXPECT_EQ(changes, 1);
}

TEST_F(ProfileTest, LivesStayWithinTheirLimitsAndAreNotSpentWhileUnlimited) {
    // Without Times this means exactly one call: the manager hears the 9 asked for, not the 5
    // held, and RemoveHeart(1) below must not reach it while lives are unlimited.
    EXPECT_CALL(hearts, OnHeartConsumed(9));
    Events().BroadcastEvent(ETypeEvent::OnRemoveHeart, 9);
    EXPECT_EQ(profile->HeartCount(), 0u);
    Events().BroadcastEvent(ETypeEvent::OnHeartAdd, 7);
    EXPECT_EQ(profile->HeartCount(), 5u);

    profile->ResetUnlimitedHeart(90000);
    profile->RemoveHeart(1);
    EXPECT_EQ(profile->HeartCount(), 5u);
    EXPECT_EQ(profile->GetPlayerDataDictionary().at("UnlimitedHeart"), 1);
}

TEST_F(ProfileTest, StarsAndExtraLivesStayWithinTheirLimits) {
    // 50 stops at the cap of 39, 39 - 20 leaves 19, and 19 - 25 would be -6 but stops at 0.
    for (auto [change, total] : {std::pair{50, 39}, {-20, 19}, {-25, 0}}) {
        profile->AddStars(change);
        EXPECT_EQ(profile->TotalStars(), total);
    }
    profile->AddExtraHeart(2, ExtraHeartType::LevelChestHeart);
    profile->RemoveExtraHeart(ExtraHeartType::LevelChestHeart);
    profile->RemoveExtraHeart(ExtraHeartType::StarChestHeart);
    EXPECT_EQ(profile->StarChestHeartCount(), 0u);
    EXPECT_EQ(profile->AllLiveCounts(), 1);
}

TEST_F(ProfileTest, LockedThingsHideTheirCounts) {
    profile->AddBoostCount(2, EBoostType::Cube);
    profile->AddPowerUpCount(4, EPowerUpType::Oven);
    EXPECT_EQ(profile->GetBoostCount(EBoostType::Cube), 0);
    EXPECT_EQ(profile->GetPowerUpCount(EPowerUpType::Oven), -1);

    profile->SkipToLevel(19);
    // What was added while locked was hidden, not lost: unlocking gives 3 boosts and 4 ovens on
    // top of the earlier 2 and 4. Mixer is still locked at this level, hence -1.
    profile->DecreaseBoostCount(EBoostType::Cube);
    profile->DeacreasePowerUpCount(EPowerUpType::Oven);
    EXPECT_EQ(profile->GetBoostCount(EBoostType::Cube), 2 + 3 - 1);
    EXPECT_EQ(profile->GetPowerUpCount(EPowerUpType::Oven), 4 + 4 - 1);
    EXPECT_EQ(profile->GetPowerUpCount(EPowerUpType::Mixer), -1);
}

TEST_F(ProfileTest, EachRewardGoesToItsOwnCountAndIsReported) {
    profile->SkipToLevel(40);
    std::string report;
    Events().ListenToEvent(ETypeEvent::OnCurrencyChange,
                           Bind(this, [&](std::string item, int amount, std::string source, std::string reason) {
                               report = fmt::format("{} {} {} {}", item, amount, source, reason);
                           }));

    using enum RewardType;
    for (RewardType type : {Coin, Hammer, Oven, PizzaCutter, Rocket, Bomb, Cube, Sauce, ComboBooster}) {
        const Reward reward{type, 2};
        auto expected = profile->GetPlayerDataDictionary();
        // Comparing the whole dictionary also catches a reward that lands in another count.
        // ComboBooster changes no count, yet is reported like the others.
        if (type != ComboBooster) expected.at(reward.Name()) += 2;
        profile->ClaimReward(reward, "reason", "source", false);
        EXPECT_EQ(profile->GetPlayerDataDictionary(), expected);
        EXPECT_EQ(report, reward.Name() + " 2 source reason");
    }

    EXPECT_CALL(hearts, StartUnlimitedHeart(1800));
    // A Life reward of 0 must start nothing, since a call with 0 would not match the expectation.
    profile->ClaimReward({Life, 0}, "", "", false);
    profile->ClaimReward({Life, 1800}, "", "", false);
}

TEST_F(ProfileTest, WinsUnlockBoostsOnceAndTheLastOneOpensTheLeague) {
    Win(4);
    EXPECT_TRUE(profile->IsBoostsLock());
    Win(5);
    // The unlocking gift of 3 came with level 5; a second gift here would make it 6.
    Win(149);
    EXPECT_EQ(profile->GetBoostCount(EBoostType::Rocket), 3);
    EXPECT_EQ(profile->PlayerLeagueLevel(), 0);
    Win(150);
    EXPECT_EQ(profile->GetCurrentLevel(), 151);
    EXPECT_EQ(profile->PlayerLeagueLevel(), 1);
    profile->SetLeagueIndex(201);
    EXPECT_EQ(profile->PlayerLeagueMulti(), 2);
}

TEST_F(ProfileTest, ServerCopyReplacesProgressButNotLives) {
    profile->RemoveHeart(2);
    // One lock is sent for a longer table, and the missing ones are filled in as locked.
    profile->SetRemoteGameData({.playerId = 5, .isPowerUpLock = {false}, .levelIndex = 151});
    EXPECT_EQ(profile->PlayerLeagueLevel(), 1);
    EXPECT_EQ(profile->HeartCount(), 3u);
    std::vector<bool> locks(kPowerUpCount, true);
    locks.front() = false;
    EXPECT_THAT(profile->PlayerGameData().IsPowerUpLock, testing::ElementsAreArray(locks)) << "The rest stay locked";
    EXPECT_EQ(profile->GetBoostCount(EBoostType::Cube), 0);
}

TEST_F(ProfileTest, NormalisingAppliesWhatTheLevelImplies) {
    profile->SetRemoteGameData(
        {.powerUpCounts = {-1, 2}, .boostCounts = {0, 2, 5}, .levelIndex = 12, .isBoostLock = true});
    const PlayerGameDataV2& data = profile->NormalizedGameData();
    EXPECT_FALSE(data.BoostLockState);
    EXPECT_THAT(data.BoostCounts, ElementsAre(0, 2, 5));
    std::vector<int32_t> counts(kPowerUpCount, 0);
    counts[1] = 2;
    EXPECT_THAT(data.PowerUpCounts, testing::ElementsAreArray(counts));
    EXPECT_THAT(data.IsPowerUpLock, testing::ElementsAreArray(PowerUpLocksAt(12)));

    // At level 6 the boosts are raised to at least 3, not increased by 3: 0 and 2 become 3, and 5
    // stays.
    profile->SetCurrentLevel(6);
    EXPECT_THAT(profile->NormalizedGameData().BoostCounts, ElementsAre(3, 3, 5));
}

TEST_F(ProfileTest, CrownRushCountsOnlyWhileTheEventRuns) {
    profile->AddCrownRushLevel();
    profile->SetCrownRushState(true);
    profile->SetCrownRushResetFlag();
    // The addition after the reset flag leaves the count at 0 and lowers the flag; -1 is what the
    // count reads once the event is off.
    profile->AddCrownRushLevel();
    EXPECT_EQ(profile->CrownRushLevel(), 0);
    EXPECT_FALSE(profile->IsResetCrownRush());
    profile->SetCrownRushState(false);
    EXPECT_EQ(profile->CrownRushLevel(), -1);
}

TEST_F(ProfileTest, FirstZoneStaysUntilCleared) {
    profile->SetZoneId("NL");
    profile->SetZoneId("FR");
    EXPECT_EQ(profile->ZoneId(), "NL");
    profile->ClearZoneId();
    profile->SetZoneId("FR");
    EXPECT_EQ(profile->ZoneId(), "FR");
}

}  // namespace
}  // namespace yumbo
