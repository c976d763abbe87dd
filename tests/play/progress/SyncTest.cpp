// The device's progress and the server's copy of it.
#include "ProgressTest.h"
#include "engine/core/Files.h"
#include "framework/events/IEventManager.h"
#include "online/api/IOnlineService.h"
#include "play/shop/EasyLevel.h"

namespace yumbo {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

class SyncTest : public ProgressTest {
protected:
    static server::ServerControls Server() { return ServerChoice::Controls(); }
    static bool IsAuthenticated() { return Service<IOnlineService>().IsPlayerAuthenticted(); }

    void WinAndGoHome() {
        game->StartText(kEasyLevel);
        ASSERT_TRUE(game->Bot().won);
        TapAndSettle("LevelCompletedScreen/Continue");
        game->ReachHome();
    }
};

TEST_F(SyncTest, AttemptsBackOffWhileTheServerIsDownAndOfflineWinsFollowItsReturn) {
    // The game is made directly, so that the server is down before the menu is reached.
    game.emplace(DriveOptions{.level = 13});
    game->Server().Stop();
    DateTime last = DateTime::UtcNow();
    std::vector<double> pauses;
    const auto notePause = [&] {
        // std::exchange hands back the earlier time and stores the present one, so each call
        // measures from the call before.
        pauses.push_back((DateTime::UtcNow() - std::exchange(last, DateTime::UtcNow())).TotalSeconds());
    };
    Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticationFailed, Unowned([&](HttpStatusCode) { notePause(); }));

    game->ReachHome();
    WinAndGoHome();
    WinAndGoHome();
    // The waits double from 2.5 to 40 seconds and then stay at 64. The six add up to 141.5
    // seconds, within the limit of 150.
    game->WaitUntil([&] { return pauses.size() == 6; }, "six attempts", 150);
    game->Server().Start();
    game->WaitUntil(IsAuthenticated, "the seventh");
    // Success raises no failure event, so the seventh pause is noted by hand.
    notePause();
    // The first pause began during start-up.
    EXPECT_THAT(pauses, Pointwise(DoubleNear(0.5), {2.5, 5.0, 10.0, 20.0, 40.0, 64.0, 64.0}));

    game->Wait(1);
    // Level 13 and the two wins made while offline.
    EXPECT_EQ(Server().CopyOf(Profile().PlayerId()).levelIndex, 15);
    EXPECT_THAT(Profile().PlayerGameMetaData(), testing::IsEmpty());
}

TEST_F(SyncTest, APushedCopyEndsTheRunningLevelAtNoCostAndOutlastsAKill) {
    Launch({.level = 13});
    PlayerServerData copy = Server().CopyOf(Profile().PlayerId());
    copy.levelIndex = 17;
    copy.coinCount = 777;
    Server().PushCopy(copy);

    game->Start(13);
    // A move is made first, so the level is under way when the copy arrives.
    TapAndSettle("GameHUD/Hammer");
    game->TapCell({5, 5});
    WaitForScreen("RefreshScreen", 40);
    WaitForScreen("");
    game->ReachHome();
    EXPECT_FALSE(game->IsInLevel());
    // No heart is lost, though the level was cut short.
    EXPECT_EQ(Profile().HeartCount(), 5u);
    EXPECT_TRUE(ShowsNumber(17) && ShowsNumber(777));

    game->Restart(Driver::Exit::Kill);
    EXPECT_EQ(Profile().GetCurrentLevel(), 17);
}

TEST_F(SyncTest, APlayerWhomTheServerHasForgottenStartsOver) {
    Launch({.level = 13});
    const int64_t forgotten = Profile().PlayerId();
    Server().Reset(forgotten);
    game->Restart();
    WaitForScreen("RefreshScreen");
    game->WaitUntil(IsAuthenticated, "a new player", 10);
    game->ReachHome();
    EXPECT_NE(Profile().PlayerId(), forgotten);
    EXPECT_EQ(Profile().GetCurrentLevel(), 1);

    WinCurrentLevel();
    // Gives the new player's win time to reach the server.
    game->Wait(8);
    EXPECT_EQ(Server().CopyOf(Profile().PlayerId()).levelIndex, 2);
}

// On a server of its own, whose first prize is 327681: five times 65536, and 1 for coins.
TEST_F(SyncTest, APackedStarPrizePaysItsCoins) {
    const TemporaryFolder folder;
    std::filesystem::copy(World({}).Outside().assetFolder / "settings", folder.Path() / "settings",
                          std::filesystem::copy_options::recursive);
    // Replaces the copied settings with a tournament whose first prize is 5 coins. Its packed form
    // is 5 * 65536 + 1, and the last check would be far off if that number were paid as it stands.
    files::WriteAtomically(folder.Path() / "settings/server/Server.json", R"({"minimumVersion": 1.0, "zone": "Here",
        "starTournament": {"days": 3, "prizes": [{"kind": "Coin", "amount": 5}]}, "teamTournament": {"days": 7}})");
    // The server's clock gives the time that a game starts with by default, and it does not move
    // on.
    server::LocalServer host({.dataFolder = folder.Path() / "data", .assetFolder = folder.Path(), .utcNow = [] {
                                  return DriveOptions{}.time;
                              }});
    server::ServerControls controls(host);
    controls.ChooseEvents({});

    Launch({.level = 30, .server = host.Address()});
    Service<IOnlineService>().ApplyNikeName("Robin", 1, {}, {});
    game->Wait(1);
    controls.AddTournamentStars(Profile().PlayerId(), ETournamentType::Star, 900);
    controls.EndTournaments();
    game->Restart();
    game->ReachHome();

    // Read after the restart, so that nothing but the award lies between the two balances.
    const uint32_t coins = Profile().CoinCount();
    TapAndSettle("MainMenu/StarTournament");
    TapAndSettle("StarTournamentScreen/GetAward");
    game->Wait(1);
    EXPECT_EQ(Profile().CoinCount(), coins + 5);
    // The game goes first, since the server and the folder that it uses are locals and end with
    // this scope.
    game.reset();
}

}  // namespace
}  // namespace yumbo
