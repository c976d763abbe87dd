/*
 * Checks what reaches the disk and what comes back, by ending one run and starting another on the
 * same data folder. Saves are enciphered under hashed names, while files of the older version are
 * plain text with a length in front. A test puts files in place or plays a little, starts the game
 * again and reads the new profile. Expected errors have to be announced before the start that logs
 * them. Damaged, short or extreme content must still lead to a usable profile.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "board/api/ItemEnums.h"
#include "engine/core/Files.h"
#include "engine/scene/Assets.h"
#include "framework/events/IEventManager.h"
#include "player/api/FastHash.h"
#include "player/storage/Cryptographer.h"
#include "player/storage/FileHandler.h"
#include "presentation/api/EPowerUpType.h"
#include "support/LoadedProfile.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

namespace fs = std::filesystem;

class SaveFilesTest : public WorldTest {
protected:
    SaveFilesTest() { environment.deviceId = "this device"; }

    // Ends any run as a kill would, and starts the next. `prepare` runs in the new world before the profile loads.
    PlayerProfile& Start(const std::function<void()>& prepare = {}) {
        // The old profile goes before the world it was loaded in is replaced. The reference
        // returned here dies at the next Start, so a test must not use an earlier one after that.
        _profile.reset();
        RestartWorld();
        if (prepare) prepare();
        return *_profile.emplace();
    }

    fs::path SavePath(std::string_view name) const {
        // The file name is the hash of the save's name written in decimal, with no extension.
        return dataFolder.Path() / std::to_string(FastHash::CalculateHash(name, 0));
    }
    fs::path LegacyPath(const std::string& name) const { return dataFolder.Path() / (name + ".bin"); }

    // The length in base 128, then the text.
    void WriteLegacy(const std::string& name, const std::string& json) const {
        std::string bytes;
        size_t length = json.size();
        // Low groups come first, and 128 is added to each byte that has another after it. A length
        // of 200 becomes 200 (72 + 128) and then 1; below 128 the loop is skipped and a single
        // byte is written.
        for (; length >= 128; length /= 128) bytes += static_cast<char>(length % 128 + 128);
        files::WriteAtomically(LegacyPath(name), bytes + static_cast<char>(length) + json);
    }

    // 98346 is 42 + (3 << 15): level 42 in the low 15 bits and league level 3 above them. The four
    // power-ups are one fewer than the current table holds.
    static constexpr const char* kLegacyLevel42 =
        R"({"_playerId":77,"_dataHolder":19753,"_dataHolder2":98346,"_powerUpCounts":[1,2,3,4],"_boostCount":[5,6,7],)"
        R"("_earnedStars":9,"_lockPowerups":[false,false,false,false],"_boostLock":false,"_lTeamId":8,"_flagId":2})";

private:
    std::optional<LoadedProfile> _profile;
};

TEST_F(SaveFilesTest, FreshInstallStartsFromTheDefaultsAndWritesFourFiles) {
    PlayerProfile& profile = Start();
    EXPECT_EQ(profile.GetCurrentLevel(), 1);
    EXPECT_EQ(profile.HeartCount(), 5u);
    EXPECT_TRUE(profile.IsBoostsLock());
    EXPECT_EQ(profile.GetPowerUpCount(EPowerUpType::Sauce), -1);
    EXPECT_FALSE(profile.IsTeamMember() || profile.IsBan() || profile.HasPlayerId());
    for (auto name : {"PlayerSaveGameDataV2", "PlayerLiveStorageSave", "PlayerGameMetaSave", "PlayerCookieSave"}) {
        EXPECT_GT(fs::file_size(SavePath(name)), 0u) << name;
    }

    const auto stored = FileHandler<Json>(SecuredFile("PlayerSaveGameDataV2")).Load().value();
    EXPECT_EQ(stored.size(), 23u);
    // The stored flag is true although IsBan() is false for the same profile, so the flag alone
    // does not mean a ban.
    EXPECT_EQ(stored["PlayerBan"]["PermanentBan"], true);
}

TEST_F(SaveFilesTest, WinningLevelFiveUnlocksBoostsThatSurviveAKill) {
    Start().AddLevelIndex(LevelMetaData::Started(5, 3, {}));
    // No pause or quit is sent before this start, so the win itself has to write both the progress
    // and the level record.
    PlayerProfile& profile = Start();
    EXPECT_EQ(profile.GetCurrentLevel(), 6);
    EXPECT_EQ(profile.GetBoostCount(EBoostType::Bomb), 3);
    EXPECT_EQ(profile.PlayerGameMetaData().size(), 1u);
}

TEST_F(SaveFilesTest, PauseAndQuitSave) {
    const uint32_t coins = Start().CoinCount();
    // The amounts 1, 10 and 100 show in the sum which runs were saved. Adding coins writes
    // nothing, and a pause event with false means no save, so the 1 is lost; pausing and quitting
    // keep 10 + 100.
    Start().AddCoin(1);
    Events().BroadcastEvent(ETypeEvent::OnApplicationPause, false);
    Start().AddCoin(10);
    Events().BroadcastEvent(ETypeEvent::OnApplicationPause, true);
    Start().AddCoin(100);
    Events().BroadcastEvent(ETypeEvent::OnApplicationQuit);
    EXPECT_EQ(Start().CoinCount(), coins + 110);
}

TEST_F(SaveFilesTest, AccountAndGiftsAreSavedAsTheyChange) {
    PlayerProfile& before = Start();
    before.SetPlayerAuthentication(12, "token");
    Events().BroadcastEvent(ETypeEvent::OnPlayerSignin, std::string("a@b.c"), std::string("hashed"));
    before.SetAllExtraLives(std::vector<ExtraLiveData>{{"x", 1, "Ann"}, {"y", 2, "Bo"}});
    // A removed life is not forgotten: its id moves to the used ones, and both lists must be on
    // disk without a pause or quit.
    before.RemoveExtraLive(0);

    PlayerProfile& after = Start();
    EXPECT_EQ(after.SessionToken(), "token");
    EXPECT_TRUE(after.HasLoginInfo());
    EXPECT_THAT(after.UsedLiveIds(), testing::ElementsAre("x"));
    EXPECT_THAT(after.LiveItems(), testing::ElementsAre(ExtraLiveData{"y", 2, "Bo"}));
}

TEST_F(SaveFilesTest, SaveOfAnotherDeviceIsSetAsideNotWrittenOver) {
    Start().SkipToLevel(30);
    // The save is written by a worker, which the next frame waits for.
    RunFrames(1);
    const auto original = files::Read(SavePath("PlayerSaveGameDataV2"));

    // The device id takes part in the enciphering, so the same bytes no longer decipher to
    // readable JSON. The start falls back to level 1 and has to keep the old bytes under another
    // name before writing its own save.
    environment.deviceId = "another device";
    ExpectError("JSON");
    EXPECT_EQ(Start().GetCurrentLevel(), 1);
    EXPECT_EQ(files::Read(SavePath("PlayerSaveGameDataV2") += ".damaged"), original);
}

TEST_F(SaveFilesTest, SaveThatDeciphersToAMisspeltLevelIsSetAsideToo) {
    Start();
    // Written with this device's own cipher, so it deciphers and parses; only the missing level
    // key gives it away. Without that check the player would silently be given level 1 and the
    // file would be overwritten.
    FileHandler<Json>(SecuredFile("PlayerSaveGameDataV2")).Save(json::Parse(R"({"MdwdmIndex":30})"));
    ExpectError("has no level");
    EXPECT_EQ(Start().GetCurrentLevel(), 1);
    EXPECT_TRUE(fs::exists(SavePath("PlayerSaveGameDataV2") += ".damaged"));
}

// The built-in profile of a new player was written for the power-ups of its day. One added to the table since is there
// all the same, locked, for a new player and for one whose save was padded from that profile.
TEST_F(SaveFilesTest, ANewPlayerHasEveryPowerUpOfTheTableThoughTheBuiltInProfileHasFewer) {
    // Deciphers the built-in profile, drops the last entry of both arrays and puts it back
    // enciphered. It is passed to Start as the preparation because it has to change the assets of
    // the new world before the profile is read from them.
    const auto writtenForFewer = [] {
        const Cryptographer cipher;
        const auto shipped = Assets::Load<std::string>(Assets::kResources, "DefaultPlayerGameData");
        Json data = json::Parse(cipher.Decrypt(*shipped));
        for (const char* array : {"IsPowerUpLock", "PowerUpCounts"}) data[array].erase(data[array].size() - 1);
        Assets::Add(Assets::kResources, "DefaultPlayerGameData", cipher.Encrypt(data.dump()));
    };
    constexpr auto kLast = static_cast<EPowerUpType>(kPowerUpCount - 1);
    // A fresh install first, then a save of a single power-up.
    for (const char* save : {"", R"({"LevelIndex":9,"IsPowerUpLock":[false],"PowerUpCounts":[3]})"}) {
        if (*save) {
            // This start only sets up an ordinary install, whose save the next line replaces with
            // one that holds a single power-up.
            Start();
            FileHandler<Json>(SecuredFile("PlayerSaveGameDataV2")).Save(json::Parse(save));
        }
        PlayerProfile& profile = Start(writtenForFewer);
        EXPECT_EQ(profile.PlayerGameData().IsPowerUpLock.size(), size_t{kPowerUpCount}) << save;
        EXPECT_EQ(profile.PlayerGameData().PowerUpCounts.size(), size_t{kPowerUpCount}) << save;
        EXPECT_TRUE(profile.PowerUpLockState(kPowerUpCount - 1)) << save;
        EXPECT_EQ(profile.GetPowerUpCount(kLast), -1) << save;
    }
}

TEST_F(SaveFilesTest, ShortArraysAndWildCountsInAFileAreRepaired) {
    Start();
    FileHandler<Json>(SecuredFile("PlayerSaveGameDataV2")).Save(json::Parse(R"({"LevelIndex":9,"BoostCounts":[2]})"));
    // The counters disagree with their arrays: 5 lives are claimed for one null entry, which still
    // counts as a life, and 3 used ids for a list that is not there.
    FileHandler<Json>(SecuredFile("PlayerLiveStorageSave"))
        .Save(json::Parse(R"({"_extraLiveData":[null],"_livesCount":5,"_usedCount":3})"));

    PlayerProfile& profile = Start();
    EXPECT_THAT(profile.PlayerGameData().BoostCounts, testing::ElementsAre(2, 0, 0));
    EXPECT_TRUE(profile.PowerUpLockState(4));
    EXPECT_EQ(profile.LiveCounts(), 1);
    EXPECT_EQ(profile.UsedExtraLiveCount(), 0);
}

TEST_F(SaveFilesTest, CountsAtTheEndsOfTheirRangeStayThereWhenAddedTo) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    for (const int32_t stored : {kMost, std::numeric_limits<int32_t>::min()}) {
        Start();
        // The same number goes into every count, and doubled braces are how fmt writes a literal
        // one. The locks are open so that the power-up getter shows the stored count instead of
        // -1.
        FileHandler<Json>(SecuredFile("PlayerSaveGameDataV2"))
            .Save(json::Parse(fmt::format(
                R"({{"LevelIndex":9,"LeagueLevel":{0},"CoinCount":{0},"EarnedStars":{0},"PowerUpCounts":[{0},{0},{0},{0},{0}],)"
                R"("IsPowerUpLock":[false,false,false,false,false],"BoostCounts":[{0},{0},{0}],"HeartCount":{0},)"
                R"("CrownRushLevel":{0},"LevelChestHeartCount":{0},"StarChestHeartCount":{0},"DailyRewardHeartCount":{0}}})",
                stored)));

        PlayerProfile& profile = Start();
        profile.AddCoin(100);
        profile.AddStars(3);
        profile.AddBoostCount(1, EBoostType::Bomb);
        profile.UnlockAllBoost();
        profile.AddPowerUpCount(1, EPowerUpType::Hammer);
        profile.AddHeart(1);
        profile.RemoveHeart(1);
        profile.AddExtraHeart(1, ExtraHeartType::LevelChestHeart);
        profile.RemoveExtraHeart(ExtraHeartType::StarChestHeart);
        profile.SetCrownRushState(true);
        profile.AddCrownRushLevel();

        const bool isHigh = stored == kMost;
        // A negative amount counts as 0 before coins are added, so the low case gives 100; the
        // high case stays at the top instead of wrapping.
        EXPECT_EQ(profile.CoinCount(), isHigh ? uint32_t{kMost} : 100u) << stored;
        EXPECT_EQ(profile.TotalStars(), isHigh ? PlayerGameDataV2::kMaxEarnedStars : 0) << stored;
        // Low case: the addition lifts Bomb to 1 and unlocking adds 3, which makes 4. Rocket is
        // only unlocked, and 3 more than the lowest number is still negative, so it reads 0.
        EXPECT_EQ(profile.BoostCount(EBoostType::Bomb), isHigh ? kMost : 4) << stored;
        EXPECT_EQ(profile.BoostCount(EBoostType::Rocket), isHigh ? kMost : 0) << stored;
        // Unlike the boosts, a negative power-up count is not raised to 0; it simply grows by one.
        EXPECT_EQ(profile.GetPowerUpCount(EPowerUpType::Hammer), isHigh ? kMost : stored + 1) << stored;
        EXPECT_EQ(profile.LevelChestHeartCount(), isHigh ? uint32_t{kMost} : 0u) << stored;
        // One life was removed, so the high case is one below the top, while the low case stops at
        // 0. The total over all kinds is capped too, since adding two such counts would overflow.
        EXPECT_EQ(profile.StarChestHeartCount(), isHigh ? uint32_t{kMost - 1} : 0u) << stored;
        EXPECT_EQ(profile.AllLiveCounts(), isHigh ? kMost : 0) << stored;
        EXPECT_EQ(profile.CrownRushLevel(), isHigh ? kMost : 0) << stored;
        EXPECT_TRUE(profile.SaveGameData());
    }
}

TEST_F(SaveFilesTest, FilesOfTheOlderVersionAreMigratedOnceAndDeleted) {
    WriteLegacy("PGD", kLegacyLevel42);
    WriteLegacy("Inside", R"({"_crowRushLevel":2,"_heartDataHolder":57604,"_starChestHeartCount":3})");
    WriteLegacy("LivesCash", R"({"_extraLiveData":[{"liveId":"x"}],"_usedId":[null],"_livesCount":1})");
    WriteLegacy("PGM", R"({"_metaCounter":1,"_levelMetaList":[{"_levelId":41,"_remainMove":4}]})");
    WriteLegacy("PLAYER", R"({"playerId":77,"avatarName":"Ann"})");
    // This start migrates and deletes the older files, so the values checked after the next one
    // can only come from the new saves.
    Start();
    for (auto name : {"PGD", "Inside", "LivesCash", "PGM", "PLAYER"})
        EXPECT_FALSE(fs::exists(LegacyPath(name))) << name;

    PlayerProfile& profile = Start();
    EXPECT_EQ(profile.GetCurrentLevel(), 42);
    EXPECT_EQ(profile.PlayerLeagueLevel(), 3);
    EXPECT_EQ(profile.CoinCount(), 1234u);
    EXPECT_THAT(profile.PlayerGameData().PowerUpCounts, testing::ElementsAre(1, 2, 3, 4, 0));
    EXPECT_EQ(profile.HeartCount(), 4u);
    // 57604 is 4 + 3600 * 16, which gives 4 lives and a cycle of 3600. The 4 extra lives on the
    // next line are 3 from star chests and 1 gift.
    EXPECT_EQ(profile.UnlimitedHeartCycle(), 3600);
    EXPECT_EQ(profile.AllLiveCounts(), 4);
    EXPECT_EQ(profile.PlayerGameMetaData().at(0).data, 41 + 4 * 8192);
    EXPECT_EQ(profile.PlayerNikeName(), "Ann");
}

TEST_F(SaveFilesTest, UnusableOlderFilesDoNotStopTheStart) {
    // Three ways to be unusable: a record that parses and names level 42 but has nothing else,
    // text that is not JSON, and a player whose id is 0. The start must ignore each one and go on
    // with defaults.
    WriteLegacy("PGD", R"({"_dataHolder2":42})");
    WriteLegacy("Inside", "{broken");
    WriteLegacy("PLAYER", R"({"playerId":0,"avatarName":"Nobody"})");
    ExpectError("JSON");

    PlayerProfile& profile = Start();
    EXPECT_EQ(profile.GetCurrentLevel(), 1);
    EXPECT_EQ(profile.PlayerNikeName(), "");
}

TEST_F(SaveFilesTest, OlderFileStaysWhenItsReplacementCannotBeWritten) {
    WriteLegacy("PGD", kLegacyLevel42);
    // A directory with something in it stands where the save belongs, so no file can take its
    // place. Progress is still migrated in memory, and the older file has to stay, being the only
    // copy on disk.
    fs::create_directories(SavePath("PlayerSaveGameDataV2") / "in the way");
    ExpectError(SavePath("PlayerSaveGameDataV2").filename());

    EXPECT_EQ(Start().GetCurrentLevel(), 42);
    EXPECT_TRUE(fs::exists(LegacyPath("PGD")));
}

}  // namespace
}  // namespace yumbo
