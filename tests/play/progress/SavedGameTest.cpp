// What the save files alone bring back: no server takes part.
#include "ProgressTest.h"
#include "board/api/ItemEnums.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "player/api/FastHash.h"

namespace yumbo {
namespace {

using SavedGameTest = ProgressTest;

TEST_F(SavedGameTest, AWinOutlastsAKillInFourEncipheredFiles) {
    Launch({.server = "none"});
    WinCurrentLevel();
    // Nothing can be saved after a kill, so the files must hold the win before it.
    game->Restart(Driver::Exit::Kill);
    game->ReachHome();
    EXPECT_EQ(Profile().GetCurrentLevel(), 2);
    EXPECT_TRUE(ShowsNumber(2));

    for (const char* name :
         {"PlayerSaveGameDataV2", "PlayerLiveStorageSave", "PlayerGameMetaSave", "PlayerCookieSave"}) {
        const auto file = Device::DataFolder() / std::to_string(FastHash::CalculateHash(name, 0));
        // A file that is not there reads as empty text, which the pattern refuses because it wants
        // at least one character.
        EXPECT_THAT(files::Read(file).value_or(""), testing::MatchesRegex("[A-Za-z0-9+/]+=*")) << name;
    }
}

TEST_F(SavedGameTest, WinningLevelFiveGivesThreeOfEachBoostOnce) {
    Launch({.level = 5, .server = "none"});
    ASSERT_TRUE(Profile().IsBoostsLock());
    WinCurrentLevel();
    // The second restart shows that the gift is not given again: the counts stay 3 and do not
    // become 6.
    for (const auto exit : {Driver::Exit::Kill, Driver::Exit::Quit}) {
        game->Restart(exit);
        for (const auto boost : {EBoostType::Rocket, EBoostType::Bomb, EBoostType::Cube})
            EXPECT_EQ(Profile().GetBoostCount(boost), 3);
    }
}

TEST_F(SavedGameTest, AnOlderVersionsFileIsTakenOverAndDeleted) {
    const std::string json =
        R"({"_dataHolder":19744,"_dataHolder2":42,"_powerUpCounts":[1,2,3,4],"_boostCount":[5,6,7],"_lockPowerups":[false]})";
    const TemporaryFolder data;
    // One byte with the length comes first. The text has 112 characters, and it must stay below
    // 128 to fit a signed char.
    files::WriteAtomically(data.Path() / "PGD.bin", static_cast<char>(json.size()) + json);

    Launch({.data = data.Path(), .server = "none"});
    EXPECT_TRUE(ShowsNumber(42));
    // 19744 is 1234 times 16.
    EXPECT_EQ(Profile().CoinCount(), 1234u);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "PGD.bin"));
    TapAndSettle("MainMenu/Play");
    TapAndSettle("PlayScreen/Play");
    game->WaitUntil([&] { return game->IsInLevel(); }, "the level", 10);
    // The game has to end before its data folder, a local of this test, is removed.
    game.reset();
}

}  // namespace
}  // namespace yumbo
