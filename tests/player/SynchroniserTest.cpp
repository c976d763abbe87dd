/*
 * Runs FRefreshProgress against a mocked online service whose answers are plain fixture fields. A
 * test sets those fields, raises events or lets time run, and then reads back when the service was
 * asked, what was uploaded and what became of the profile. The sign-in flag links the two sides:
 * the mocked calls change it, and the synchroniser reads it through the same mock. The mock
 * answers inside the call itself, so delays seen here come from the synchroniser and not from the
 * service.
 */
#include "engine/core/Time.h"
#include "framework/events/IEventManager.h"
#include "menu/api/Dialogs.h"
#include "player/Neighbours.h"
#include "player/localization/LocalizeDetect.h"
#include "player/profile/PlayerSaveGameDataV2.h"
#include "player/storage/FileHandler.h"
#include "player/sync/FRefreshProgress.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"

namespace yumbo {
namespace {

using testing::_;
using testing::NiceMock;
using testing::Return;

constexpr int64_t kPlayerId = 7;

class SynchroniserTest : public FrameworkTest {
protected:
    SynchroniserTest() {
        // ReturnPointee reads the flag at each call. A plain Return would freeze the value it had
        // in the constructor.
        ON_CALL(online, IsPlayerAuthenticted).WillByDefault(testing::ReturnPointee(&isAuthenticated));
        ON_CALL(online, ResetAuthentication).WillByDefault([this] { isAuthenticated = false; });
        ON_CALL(online, Authenticate).WillByDefault([this](auto onSuccess, auto onFailed, bool) {
            attempts.push_back(Time::Now());
            // The flag is set before either callback runs, so a callback that asks for the sign-in
            // state sees the new one. A failed attempt also clears an earlier sign-in.
            isAuthenticated = status == HttpStatusCode::OK;
            isAuthenticated ? onSuccess(answer) : onFailed(status);
        });
        ON_CALL(online, UpdateGameData).WillByDefault([this](auto onSuccess, auto onFailed) {
            // Counted before answering, because a successful upload empties the records. A refused
            // upload is counted as well.
            uploads.push_back(static_cast<int>(profile->PlayerGameMetaData().size()));
            if (status != HttpStatusCode::OK) return onFailed(status);
            onSuccess(pushedCopy);
        });
        ON_CALL(screens, RefreshProgressPreparation).WillByDefault([this] { isCovered = true; });
        ON_CALL(screens, RefreshProgressDone).WillByDefault([this] { isCovered = false; });
        sync.Initialization(game);
    }

    void Authenticate() {
        sync.ForceRefreshProgress();
        RunFrames(2);
    }

    void Win(int level) {
        // The record must be in the profile before the event goes out, since a win may upload at
        // once and the upload is counted by its records.
        profile->AddLevelIndex(LevelMetaData::Started(level, 0, {}));
        Events().BroadcastEvent(ETypeEvent::OnWinGamePlay, level, 0u);
        RunFrames(3);
    }

    static int SavedLevel() {
        // Reads through a handler of its own, so it shows what has been written to storage, not
        // what the profile holds in memory.
        return FileHandler<PlayerSaveGameDataV2>(SecuredFile("PlayerSaveGameDataV2")).Load()->LevelIndex;
    }

    // What the server answers.
    HttpStatusCode status = HttpStatusCode::OK;
    // Cookie and data name the same player, and level 1 is no further than a new profile, so by
    // default signing in replaces no progress.
    AuthenticationResult answer{{.playerId = kPlayerId, .avatarName = "Ann"}, {.playerId = kPlayerId, .levelIndex = 1}};
    PlayerServerData pushedCopy;

    bool isAuthenticated = false;
    bool isCovered = false;
    std::vector<double> attempts;  // when each was made
    std::vector<int> uploads;      // how many level records each carried

    NiceMock<neighbours::MockOnlineService> online;
    NiceMock<neighbours::MockUIManagement> screens;
    NiceMock<neighbours::MockVantoGameManager> game;
    NiceMock<neighbours::MockTutorialManager> tutorials;
    NiceMock<neighbours::MockGameEventManager> liveEvents;
    NiceMock<neighbours::MockReferralManager> referrals;
    NiceMock<neighbours::MockChestManager> chests;
    LoadedProfile profile;
    // Declared last and so destroyed first, while the mocks and the profile above still exist.
    FRefreshProgress sync;
};

TEST_F(SynchroniserTest, BacksOffWhileTheServerIsDownThenUploadsOfflineWins) {
    status = HttpStatusCode::ServiceUnavailable;
    Win(1);
    Win(2);
    RunFor(210);
    // The pauses double from 5 to 10, 20 and 40 seconds, then stop at 64 instead of 80: 77.5 + 64
    // = 141.5, and 141.5 + 64 = 205.5. The next attempt would be due at 269.5, after the 210
    // seconds run here.
    EXPECT_THAT(attempts, testing::Pointwise(testing::DoubleNear(0.2), {2.5, 7.5, 17.5, 37.5, 77.5, 141.5, 205.5}));

    status = HttpStatusCode::OK;
    // This event brings the next attempt forward; the timer alone would not be due for about
    // another minute.
    Events().BroadcastEvent(ETypeEvent::OnApplicationPause, false);
    RunFrames(2);
    // One upload carries both offline wins, and the server's level 1 does not pull the profile
    // back from level 3.
    EXPECT_EQ(uploads, std::vector{2});
    EXPECT_TRUE(profile->PlayerGameMetaData().empty());
    EXPECT_EQ(profile->PlayerGameData().PlayerId, kPlayerId);
    EXPECT_EQ(profile->GetCurrentLevel(), 3);
}

TEST_F(SynchroniserTest, UploadsWaitForTheirTimerButAWinDoesNot) {
    Authenticate();
    profile->AddCoin(1);
    // Signing in has made the first upload. The changed coins go out between 34 and 36 seconds
    // later.
    RunFor(34);
    EXPECT_EQ(uploads.size(), 1u);
    RunFor(2);
    EXPECT_EQ(uploads.size(), 2u);

    status = HttpStatusCode::InternalServerError;
    // The win uploads within its three frames, but is refused. Its record stays in the profile, so
    // the fourth upload carries one record again, more than 209 and at most about 309 seconds
    // later.
    Win(1);
    EXPECT_EQ(uploads.size(), 3u);
    status = HttpStatusCode::OK;
    RunFor(209);
    EXPECT_EQ(uploads.size(), 3u);
    RunFor(100);
    EXPECT_EQ(uploads, (std::vector{0, 0, 1, 1}));

    profile->AddCoin(1);
    Await(sync.WaitForSyncingGameData());
    EXPECT_EQ(uploads.size(), 5u);
}

TEST_F(SynchroniserTest, NewerServerCopyIsSavedAndAppliedBehindTheOverlay) {
    answer.playerServerData.levelIndex = 40;
    EXPECT_CALL(game, OnRefreshQuitGamePlay);
    Authenticate();
    EXPECT_TRUE(isCovered && sync.IsAuthenticating());
    // The copy is already in storage while the overlay still covers the screen.
    EXPECT_EQ(SavedLevel(), 40);

    RunFor(1.1);
    EXPECT_FALSE(isCovered || sync.IsAuthenticating());
    EXPECT_EQ(profile->PlayerNikeName(), "Ann");
    Win(40);
    // This is the whole list, so nothing was uploaded between signing in and the win.
    EXPECT_EQ(uploads, std::vector{1}) << "the tick runs again";
}

TEST_F(SynchroniserTest, CopyPushedInAnswerToAnUploadIsApplied) {
    pushedCopy = {.playerId = kPlayerId, .coinCount = 999, .levelIndex = 1};
    Authenticate();
    // Sixty seconds is well past the upload timer, so a single upload shows that applying a pushed
    // copy does not count as a change to send back.
    RunFor(60);
    EXPECT_EQ(profile->CoinCount(), 999u);
    EXPECT_EQ(uploads.size(), 1u);
}

TEST_F(SynchroniserTest, BanOutranksProgressAndAsksForItsDialog) {
    // Puts the profile ahead of the answer's level 1. Without the ban that progress would be kept;
    // with it the server's level wins.
    Win(9);
    answer.playerServerData.playerBan = PlayerBan{.ban = true};
    Authenticate();
    EXPECT_TRUE(profile->IsBan() && profile->ShowBanDialog());
    EXPECT_EQ(profile->GetCurrentLevel(), 1);
}

TEST_F(SynchroniserTest, NameChangedElsewhereIsPaidForHere) {
    // Unsigned, so the new profile must hold at least 150 coins or the subtraction at the end
    // would wrap round.
    const uint32_t coins = profile->CoinCount();
    Authenticate();
    EXPECT_EQ(profile->CoinCount(), coins) << "a first name is free";

    isAuthenticated = false;
    answer.playerCookie.avatarName = "Bo";
    Authenticate();
    EXPECT_EQ(profile->PlayerNikeName(), "Bo");
    EXPECT_EQ(profile->CoinCount(), coins - 150);
}

TEST_F(SynchroniserTest, LoginTakesTheAccountAndLogoutLeavesNothingOfIt) {
    // The service stays down for the whole test: login takes its data from the event, and wins
    // stay unsent until login or logout drops them.
    status = HttpStatusCode::ServiceUnavailable;
    Win(1);
    Events().BroadcastEvent(ETypeEvent::OnPlayerLogin, PlayerServerData{.playerId = 8, .levelIndex = 40},
                            PlayerCookie{.playerId = 8}, 0);
    EXPECT_EQ(SavedLevel(), 40);
    EXPECT_TRUE(profile->PlayerGameMetaData().empty());
    RunFor(1.1);

    Win(40);
    profile->SetABTestTag(3);
    profile->SetReferralCode("CODE");
    Events().BroadcastEvent(ETypeEvent::OnPlayerLogout);
    RunFor(1.1);
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_FALSE(profile->HasPlayerId() || isCovered);
    EXPECT_TRUE(profile->PlayerGameMetaData().empty());
    EXPECT_EQ(profile->ReferralCode(), "");
    // The test group outlasts a logout, unlike the referral code. Data that belongs to another
    // account loses it too, as the next test shows.
    EXPECT_EQ(profile->PlayerTestTag(), "Group3");
}

TEST_F(SynchroniserTest, AnotherAccountsDataIsResetAndTheGameAuthenticatesAgain) {
    // The profile holds player 8's data while the service answers for player 7. The first attempt
    // finds the mismatch and resets the profile, and the second signs in with the clean one.
    profile->SetRemoteGameData({.playerId = kPlayerId + 1, .levelIndex = 40});
    profile->SetABTestTag(3);
    Authenticate();
    RunFor(1.2);
    EXPECT_EQ(attempts.size(), 2u);
    EXPECT_EQ(profile->GetCurrentLevel(), 1);
    EXPECT_EQ(profile->PlayerGameData().PlayerId, kPlayerId);
    EXPECT_EQ(profile->PlayerTestTag(), "NoGroup");
}

TEST_F(SynchroniserTest, PlayerUnknownToTheServerStartsAfresh) {
    Win(9);
    status = HttpStatusCode::NoContent;
    Authenticate();
    // Changed before time runs on, so that the attempt following the reset succeeds.
    status = HttpStatusCode::OK;
    RunFor(3);
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_TRUE(isAuthenticated && !isCovered);
}

TEST_F(SynchroniserTest, BadAnswersChangeThePauseBeforeTheNextAttempt) {
    ExpectError("Player Not Valid Error Code");
    status = HttpStatusCode::BadRequest;
    Authenticate();
    status = HttpStatusCode::OK;
    answer.playerServerData = {};
    // An assertion, because the lines below index the third attempt.
    ASSERT_TRUE(RunUntil([&] { return attempts.size() == 3; }));
    // A bad request adds 4 seconds to the first pause of 5. The unusable copy that answers the
    // second attempt then cuts the next pause to 0.2.
    EXPECT_NEAR(attempts[1] - attempts[0], 5 + 4, 0.05);
    EXPECT_NEAR(attempts[2] - attempts[1], 0.2, 0.05);
}

// A server in trouble that answers with unusable copies is asked again at once, and then ever more slowly.
TEST_F(SynchroniserTest, UnusableCopiesAreAskedForAgainAtOnceThenLessAndLessOften) {
    answer.playerServerData = {};
    Authenticate();
    RunFor(300);
    std::vector<double> pauses;
    for (size_t i = 1; i < attempts.size(); ++i) pauses.push_back(attempts[i] - attempts[i - 1]);
    // The pauses add up to 254.2 seconds and a tenth would end at 318.2, so 300 seconds hold
    // exactly these nine.
    EXPECT_THAT(pauses,
                testing::Pointwise(testing::DoubleNear(0.05), {0.2, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0, 64.0}));

    answer.playerServerData = {.playerId = kPlayerId, .levelIndex = 1};
    sync.ForceRefreshProgress();
    RunFrames(2);
    ASSERT_TRUE(isAuthenticated);
    answer.playerServerData = {};
    online.ResetAuthentication();
    const size_t before = attempts.size();
    // The limit exceeds two of the longest pauses, 2 × 64 = 128, so a run that had not ended would
    // show as a wrong pause, not as a timeout.
    ASSERT_TRUE(RunUntil([&] { return attempts.size() == before + 2; }, 130));
    EXPECT_NEAR(attempts[before + 1] - attempts[before], 0.2, 0.05) << "a usable copy ends the run";
}

TEST_F(SynchroniserTest, OutdatedGameShowsOneDialogWhoseButtonQuits) {
    struct Dialog : FUIElement, IDialogScreen {
        void Init(const std::string& title, const std::string&, const std::string&, Callback<> onContinue) override {
            shownTitle = title;
            press = onContinue;
        }
        std::string shownTitle;
        Callback<> press;
    } dialog;
    LocalizeDetect texts;
    Promise<Ref<FUIElement>> shown;
    // Fulfilled beforehand, so whoever awaits the dialog gets it without a further step from the
    // test.
    shown.SetResult(&dialog);
    EXPECT_CALL(screens, ShowAsync("DialogScreen", _)).WillOnce(Return(shown.GetTask()));
    // The dialog counts as open once Init has stored its button. The second sign-in must see that,
    // as WillOnce allows a single ShowAsync.
    ON_CALL(screens, IsScreenInList).WillByDefault([&](auto) { return bool(dialog.press); });

    status = HttpStatusCode::ResetContent;
    Authenticate();
    Authenticate();
    EXPECT_EQ(dialog.shownTitle, "New version");
    dialog.press();
    RunFor(0.2);
    EXPECT_FALSE(world->IsQuitRequested());
    RunFor(0.1);
    EXPECT_TRUE(world->IsQuitRequested());
}

TEST_F(SynchroniserTest, LeagueResultHoldsUploadsBackAndARefusalCostsALife) {
    Callback<int> accept;
    IOnlineService::OnFailed refuse;
    // The callbacks are only stored, so the request stays open until the test calls one of them.
    ON_CALL(online, SendCompleteLeague)
        .WillByDefault(testing::DoAll(testing::SaveArg<1>(&accept), testing::SaveArg<2>(&refuse)));
    sync.SynceCompletedLeague({});
    const Task<> waiting = sync.WaitForLeagueUpdate();
    Authenticate();
    // Signed in, yet nothing is uploaded while the league result is unanswered.
    EXPECT_TRUE(uploads.empty() && !waiting.IsDone());

    accept(4);
    Await(waiting);
    // A negative level is ignored and the 4 stays.
    accept(-1);
    EXPECT_EQ(profile->PlayerLeagueLevel(), 4);

    EXPECT_CALL(chests, ResetEarnStars);
    refuse(HttpStatusCode::ServiceUnavailable);
    EXPECT_EQ(profile->HeartCount(), 4u);
}

}  // namespace
}  // namespace yumbo
