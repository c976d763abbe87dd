// Mocks of the services that the profile and the synchroniser call. Each registers itself when it is made.
#pragma once

#include <gmock/gmock.h>

#include "board/api/ILevelManager.h"
#include "events/api/IGameEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IHeartManager.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "market/api/IChestManager.h"
#include "online/api/IOnlineService.h"
#include "services/api/IReferralManager.h"
#include "support/OnlineServiceDouble.h"

namespace yumbo::neighbours {

// Joins an engine object with the interface to be mocked. The mocks below derive from it and add
// just their methods, so that creating one is enough for code that asks the locator for the
// interface.
template <class Interface>
class MockService : public Object, public Interface {
public:
    // Runs before the derived mock is built, so its overrides are not in place yet. The locator is
    // handed the pointer here, and an interface method called at this moment would not reach the
    // mock.
    MockService() { CServiceLocator::Register<Interface>(this); }
};

// Without an action gMock returns 0, false or an empty list, so an unprepared mock reports no
// stars, no chest ready to open and no rewards.
class MockChestManager : public MockService<IChestManager> {
public:
    MOCK_METHOD(void, Initialization, (), (override));
    MOCK_METHOD(int, LevelEarnStars, (), (const, override));
    // The name differs from the one above by two letters and the signature is the same, so an
    // expectation set on the wrong one still compiles.
    MOCK_METHOD(int, LevelEarnedStars, (), (const, override));
    MOCK_METHOD(bool, HasLevelStars, (), (const, override));
    MOCK_METHOD(void, AddLevelStar, (int), (override));
    MOCK_METHOD(void, ResetEarnStars, (), (override));
    MOCK_METHOD(int, NextFoodChestLevel, (), (const, override));
    MOCK_METHOD(bool, IsChestReadyToOpen, (), (const, override));
    MOCK_METHOD(void, ChecklLevelChestState, (), (override));
    MOCK_METHOD(void, UseLevelChest, (), (override));
    MOCK_METHOD(std::vector<Reward>, GetLevelChestRewardsForLevel, (), (override));
    MOCK_METHOD(int, StarRewardLimit, (), (const, override));
    MOCK_METHOD(std::vector<Reward>, GetStarChestRewards, (), (override));
};

// Unprepared, it has no events and returns a null Settings pointer. A test whose code reads the
// settings has to supply an object and keep it alive.
class MockGameEventManager : public MockService<IGameEventManager> {
public:
    MOCK_METHOD(void, Initialize, (), (override));
    MOCK_METHOD(const IGameEventSettings*, Settings, (), (const, override));
    MOCK_METHOD(std::vector<IGameEventController*>, Events, (), (const, override));
    MOCK_METHOD(void, SaveProgress, (bool), (override));
    // The caller may await the result, so a test that goes through here should return a task from
    // its action instead of relying on gMock's default value.
    MOCK_METHOD(Task<>, SyncProgressData, (), (override));
    MOCK_METHOD(Task<>, SendSeasonPassActive, (), (override));
    MOCK_METHOD(void, ClearProgressData, (), (override));
};

// Times and counts are 0 unless a test sets them, which includes the maximum number of hearts.
class MockHeartManager : public MockService<IHeartManager> {
public:
    MOCK_METHOD(int, HeartRestoreCycle, (), (const, override));
    MOCK_METHOD(int, GetRemainHeartTime, (), (const, override));
    MOCK_METHOD(int, MaxHeartCount, (), (const, override));
    MOCK_METHOD(void, OnHeartConsumed, (int), (override));
    // The two overloads are told apart by their number of arguments. Expectations must spell the
    // matchers out, as in StartUnlimitedHeart(_, _) or StartUnlimitedHeart(_), since the bare name
    // is ambiguous.
    MOCK_METHOD(void, StartUnlimitedHeart, (int, int), (override));
    MOCK_METHOD(void, StartUnlimitedHeart, (int), (override));
    MOCK_METHOD(void, StopUnlimitedHeart, (), (override));
    MOCK_METHOD(int, UnlimitedSecondsLeft, (), (const, override));
    MOCK_METHOD(void, ChangeMaxHeart, (int, DateTime, const std::string&), (override));
};

// The numbers default to 0 and the questions to false, so level id, highest level and league start
// are all 0 until a test says otherwise.
class MockLevelManager : public MockService<ILevelManager> {
public:
    MOCK_METHOD(int, RemainMove, (), (const, override));
    MOCK_METHOD(bool, IsGameplayEnd, (), (const, override));
    MOCK_METHOD(bool, IsSkipBoostEffect, (), (const, override));
    MOCK_METHOD(int, CountCoinForRetry, (), (const, override));
    MOCK_METHOD(int, RetryCount, (), (const, override));
    MOCK_METHOD(bool, LoseByEndMoved, (), (const, override));
    MOCK_METHOD(bool, IsLostByMovementBomb, (), (const, override));
    MOCK_METHOD(int, CountCoinForRetryByMovementBomb, (), (const, override));
    MOCK_METHOD(int, MaxGameLevel, (), (const, override));
    MOCK_METHOD(int, LevelId, (), (const, override));
    MOCK_METHOD(int, LeagueStartIndex, (), (const, override));
    MOCK_METHOD(bool, IsLeague, (), (const, override));
    MOCK_METHOD(int, LastPlayedLeagueLevel, (), (const, override));
    // Null by default. The pointer is not const, so the code under test can change the level data
    // that a test returns here.
    MOCK_METHOD(LevelData*, CurrentLevelData, (), (override));
    // The list holds raw pointers, so the objectives behind them must outlive their use by the
    // code under test.
    MOCK_METHOD(std::vector<const IObjective*>, GetObjectives, (), (const, override));
    MOCK_METHOD(void, ShowWinAnimation, (), (override));
    MOCK_METHOD(void, SetBoost, (EBoostType, bool), (override));
    MOCK_METHOD(void, ClearLevel, (), (override));
    MOCK_METHOD(void, InitializeLevel, (const LevelData&, int), (override));
    MOCK_METHOD(bool, IsLevelEnd, (), (override));
    // This overload takes an item and the next one a type with a further number, so two matchers
    // select this one and three the other.
    MOCK_METHOD(void, IncreaseObjectiveCount, (Item&, int), (override));
    MOCK_METHOD(void, IncreaseObjectiveCount, (EItemType, unsigned, int), (override));
    MOCK_METHOD(int, RemainObjectiveAchive, (EItemType, unsigned), (const, override));
    MOCK_METHOD(int, GetObjectiveIndex, (EItemType, unsigned), (const, override));
    // gMock has no built-in default for a returned reference. A test that reaches this call must
    // give an action such as ReturnRef, with an object that lives long enough.
    MOCK_METHOD(const RandomGroupData&, GetHeadRandomGroup, (), (const, override));
    MOCK_METHOD(bool, IsObjectiveAchive, (EItemType, unsigned), (const, override));
    MOCK_METHOD(void, OnLoseGamePlayByEndMoves, (), (override));
};

// The operations that the synchroniser calls. Any other fails the test.
class MockOnlineService : public OnlineServiceDouble {
public:
    // False by default, so a test that needs a signed-in player has to say so.
    MOCK_METHOD(bool, IsPlayerAuthenticted, (), (const, override));
    MOCK_METHOD(void, ResetAuthentication, (), (override));
    MOCK_METHOD(Task<>, ResetServices, (), (override));
    // The reply arrives through one of the callbacks, and the mock calls neither by itself.
    // Without an action that invokes one, a caller waiting for the answer does not go on.
    MOCK_METHOD(void, Authenticate, (Awaited<AuthenticationResult>, Awaited<HttpStatusCode>, bool), (override));
    // Success and failure have separate callbacks here as well, so an action picks the outcome by
    // choosing which one it invokes.
    MOCK_METHOD(void, UpdateGameData, (Awaited<PlayerServerData>, OnFailed), (override));
    MOCK_METHOD(void, RetriveReferralCode, (Callback<>, OnFailed), (override));
    // The success callback takes an int, which the action has to provide when it plays the
    // server's part.
    MOCK_METHOD(void, SendCompleteLeague, (LevelMetaData, Callback<int>, OnFailed), (override));
};

class MockReferralManager : public MockService<IReferralManager> {
public:
    // The arguments are references to services. To check that the very same objects are passed,
    // match them with testing::Ref, which compares addresses.
    MOCK_METHOD(void, Initialization, (IPlayerProfile&, IOnlineService&, IEventManager&), (override));
    MOCK_METHOD(void, GetReferralReward, (), (override));
};

// By default no tutorial is running and no event asks for one, so the code under test takes its
// ordinary path.
class MockTutorialManager : public MockService<ITutorialManager> {
public:
    MOCK_METHOD(Task<>, Initialization, (), (override));
    MOCK_METHOD(bool, IsTutorialRuning, (), (const, override));
    MOCK_METHOD(Task<>, ResetTutorialLevel, (), (override));
    MOCK_METHOD(void, OnSpotDone, (), (override));
    MOCK_METHOD(bool, CheckForTutorailState, (ETutorialEvent), (const, override));
    // The callback is not run by the mock. If the code under test continues in it, the action has
    // to call it.
    MOCK_METHOD(void, ShowEventTutorial, (ETutorialEvent, const std::string&, Callback<>, float), (override));
    MOCK_METHOD(void, CheckForOpenChestTutorial, (), (override));
    // Falls back to the enumerator with the value 0, whatever that is, so a test that depends on
    // the event should name it.
    MOCK_METHOD(ETypeEvent, GetTutorialEventTrigger, (), (override));
};

// By default no screen is open or listed. Showing a screen through this mock does not change those
// answers, because each method is independent of the others.
class MockUIManagement : public MockService<IUIManagement> {
public:
    // The result is a task that yields a reference to the element, so a test that uses the shown
    // screen has to provide both.
    MOCK_METHOD(Task<Ref<FUIElement>>, ShowAsync, (std::string, ShowOptions), (override));
    MOCK_METHOD(Task<Ref<FUIElement>>, CloseAsync, (std::string), (override));
    MOCK_METHOD(Task<Ref<FUIElement>>, HideAsync, (std::string), (override));
    MOCK_METHOD(void, CloseAllElement, (), (override));
    MOCK_METHOD(bool, IsAnyScreenOpen, (), (const, override));
    // The name is a view and owns no text. An action that keeps it for later should copy it into a
    // string, as the caller's text may be gone by then.
    MOCK_METHOD(bool, IsScreenInList, (std::string_view), (const, override));
    MOCK_METHOD(std::vector<std::string>, OpenScreens, (), (const, override));
    MOCK_METHOD(void, LogAllOpenScreens, (), (const, override));
    // Another returned reference without a default: code that places something on the canvas needs
    // a node supplied by the test.
    MOCK_METHOD(Node&, ScreenCanvasRect, (), (const, override));
    MOCK_METHOD(bool, InputState, (), (const, override));
    MOCK_METHOD(float, TopSideSafeAreaOffset, (), (const, override));
    MOCK_METHOD(void, InstantiateMainScreens, (), (override));
    // Reports false unless told otherwise, unlike the void methods around it, which need no action
    // to succeed.
    MOCK_METHOD(bool, CreateScreens, (), (override));
    MOCK_METHOD(void, ShowMainMenu, (), (override));
    MOCK_METHOD(void, CloseMainMenu, (), (override));
    MOCK_METHOD(void, CheckMainMenuActivation, (), (override));
    MOCK_METHOD(void, ShowHUD, (), (override));
    MOCK_METHOD(void, CloseHUD, (), (override));
    // gMock does not check the order of this call and the next unless the test puts both
    // expectations into a sequence.
    MOCK_METHOD(void, RefreshProgressPreparation, (), (override));
    MOCK_METHOD(void, RefreshProgressDone, (), (override));
};

// Unprepared, the game state is the enumerator with the value 0, the configuration is null, the
// shop is closed and the location name is empty.
class MockVantoGameManager : public MockService<IVantoGameManager> {
public:
    MOCK_METHOD(EGameState, GameState, (), (const, override));
    MOCK_METHOD(const FSGameManagerConfig*, Config, (), (const, override));
    MOCK_METHOD(bool, IsOpenShop, (), (const, override));
    MOCK_METHOD(void, StartLoadingLevel, (int), (override));
    MOCK_METHOD(void, RunOnQuitGamePlay, (), (override));
    MOCK_METHOD(void, OnRefreshQuitGamePlay, (), (override));
    MOCK_METHOD(std::string, GetLocationName, (), (const, override));
    MOCK_METHOD(void, ClearNotifications, (), (override));
    MOCK_METHOD(void, IncreaseBrachId, (), (override));
};

}  // namespace yumbo::neighbours
