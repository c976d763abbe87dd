/*
 * Drives the event manager and its special offer controller against a scripted server, a mock
 * market and a clock that the tests move. Start hands the definitions to the server, initializes
 * the manager and runs frames so that the load can finish; controllers are looked up after that.
 * Progress goes out through Sync and comes back as whatever the test put into the server's answer.
 * Purchases are made by calling the success callback that the market mock caught.
 */
#include "events/api/IGameEventStaticData.h"
#include "events/core/GameEventManager.h"
#include "events/special_offer/SpecialOfferGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/utility/TextUtillity.h"
#include "player/localization/LocalizeDetect.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"
#include "support/NamedMarket.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kOfferProduct = "offer_a";

// Answers as the test says, and remembers what it was sent.
struct ScriptedEventServer final : IDataService {
    // Without a value this stands for a list that did not arrive.
    Task<std::optional<EventDefinitions>> LoadEventsAsync() override { co_return definitions; }
    Task<std::optional<ProgressRecords>> SyncDataAsync(std::vector<const ProgressData*> records, int64_t,
                                                       std::string) override {
        ++syncs;
        // The list grows across syncs and is not cleared, so a test that syncs twice sees the
        // records of both.
        for (const ProgressData* record : records) posted.push_back(record->Name + " " + record->Id);
        co_return merged;
    }
    Task<bool> SendSeasonPassActive(bool, int64_t, std::string) override { co_return acceptsPass; }

    std::optional<EventDefinitions> definitions;
    // An unset value is a failed sync, which differs from a successful one that returns an empty
    // list.
    std::optional<ProgressRecords> merged;
    bool acceptsPass = false;
    int syncs = 0;
    std::vector<std::string> posted;
};

class GameEventManagerTest : public FrameworkTest {
protected:
    GameEventManagerTest() {
        EventKinds::Current().Add<SpecialOfferGameEventController, SpecialOfferData, SpecialOfferProgressData>();
        CServiceLocator::Register<IMarketManager>(&market);
        // The mock keeps the success callback so that a test can play the store. It is filled only
        // when listeners are registered, so the tests call it after Start.
        ON_CALL(market, RegisterPurchaseListeners).WillByDefault([this](auto onSuccess, auto) {
            purchased = onSuccess;
        });
        Events().ListenToEvent(ETypeEvent::OnSyncedProgressEventData, Bind(this, [this] { ++synced; }));
    }

    // P, S, E and X a day apart, starting a day before now unless told otherwise.
    static std::shared_ptr<SpecialOfferData> Offer(std::string id, int minVersion = 0, int fromDays = -1) {
        auto offer = std::make_shared<SpecialOfferData>();
        offer->Name = "SpecialOffer";
        offer->Id = std::move(id);
        offer->MinVersion = minVersion;
        offer->PreviewTime = DateTime::UtcNow().AddDays(fromDays);
        offer->StartTime = offer->PreviewTime.AddDays(1);
        offer->EndTime = offer->PreviewTime.AddDays(2);
        offer->ExpireTime = offer->PreviewTime.AddDays(3);
        offer->Products = {{.Id = kOfferProduct, .Price = 900}};
        return offer;
    }

    void Start(EventDefinitions definitions) {
        // The definitions must be in place before Initialize, which sets off the load. The two
        // frames let the coroutine deliver them.
        server.definitions = std::move(definitions);
        manager.Initialize();
        RunFrames(2);
    }
    // Throws instead of returning null, so a test without a running offer fails with a message and
    // not with a crash.
    SpecialOfferGameEventController& RunningOffer() {
        auto* offer = manager.GetEvent<SpecialOfferGameEventController>("SpecialOffer");
        if (!offer) throw std::runtime_error("No special offer runs");
        return *offer;
    }
    std::vector<std::string> Running() const {
        std::vector<std::string> running;
        for (const IGameEventController* event : manager.Events())
            running.push_back(event->Data().Name + " " + event->Data().Id);
        return running;
    }
    void Sync() { Await(manager.SyncProgressData()); }

    LoadedProfile profile{40};
    LocalizeDetect texts;
    testing::NiceMock<NamedMarket> market;
    Callback<std::string> purchased;
    int synced = 0;
    // The manager below takes ownership and deletes the server; this reference only lets the tests
    // script it. It has to stay declared before the manager, because members are initialized in
    // order of declaration.
    ScriptedEventServer& server = *new ScriptedEventServer;
    GameEventManager manager{std::unique_ptr<IDataService>(&server)};
};

TEST_F(GameEventManagerTest, NothingHappensBeforeTheListArrives) {
    // Initialize has not been called, so there are no controllers. Each call has to come back
    // without reaching the server or announcing a sync.
    manager.SaveProgress(true);
    manager.ClearProgressData();
    Sync();
    EXPECT_THAT(manager.Events(), IsEmpty());
    EXPECT_EQ(server.syncs, 0);
    EXPECT_EQ(synced, 0);
}

TEST_F(GameEventManagerTest, OnlyTheFirstRunnableDefinitionOfEachKindGetsAController) {
    // Announced before Start, since the unknown kind is reported while the list is taken in. It
    // must not stop the definitions after it.
    ExpectError("it's not exist exist eventtype = Daily");
    const int version = manager.Settings()->GetEventStaticData(GameEventType::SpecialOffer)->GetVersion();
    auto daily = std::make_shared<GameEventData>();
    daily->Name = "Daily";
    // "too-new" asks for one version more than the kind has and is passed over without using up
    // the kind's place. "first" asks for exactly that version and runs, and "second" finds the
    // kind taken.
    Start({Offer("too-new", version + 1), daily, Offer("first", version), Offer("second")});
    EXPECT_THAT(Running(), ElementsAre("SpecialOffer first"));
    EXPECT_EQ(manager.GetEvent<SpecialOfferGameEventController>("RocketMonday"), nullptr);
}

TEST_F(GameEventManagerTest, TheKindsSettingsAreFoundByNameOrNumber) {
    ExpectError("it's not exist exist eventtype = seasonpass");
    const IGameEventSettings& settings = *manager.Settings();
    const IGameEventStaticData* pass = settings.GetEventStaticData(GameEventType::SeasonPass);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(settings.GetEventStaticData("SeasonPass"), pass);
    // A string of digits is read as the enum's number, and the result is the very same object.
    // Names are case sensitive, so "seasonpass" finds nothing and logs the expected error.
    EXPECT_EQ(settings.GetEventStaticData("12"), pass);
    EXPECT_EQ(settings.GetEventStaticData("seasonpass"), nullptr);
    EXPECT_EQ(settings.GetEventStaticData(GameEventType::None), nullptr);
    // A group that the kind does not have gives order -1 and a null group, so callers must check
    // before using either.
    EXPECT_EQ(pass->GetGroupOrder(ShowGroupType::EventsTutorial), -1);
    EXPECT_EQ(pass->GetGroup(ShowGroupType::EventsTutorial), nullptr);
    EXPECT_GE(pass->GetGroupOrder(ShowGroupType::EventsPopup), 1);
}

TEST_F(GameEventManagerTest, EachWindowIncludesItsBeginningAndExcludesItsEnd) {
    Start({Offer("a")});
    const SpecialOfferGameEventController& offer = RunningOffer();
    const GameEventData& data = offer.Data();
    const TimeSpan second = TimeSpan::FromSeconds(1);
    struct Case {
        DateTime now;
        const char* window;
    };
    // Each border is tried one second before and exactly on it. The windows found are joined into
    // one string, so overlapping windows would show up as a mismatch too.
    for (const auto& [now, window] : {Case{data.PreviewTime - second, ""},
                                      {data.PreviewTime, "preview"},
                                      {data.StartTime - second, "preview"},
                                      {data.StartTime, "active"},
                                      {data.EndTime - second, "active"},
                                      {data.EndTime, "ended"},
                                      {data.ExpireTime - second, "ended"},
                                      {data.ExpireTime, "expired"}}) {
        std::string windows;
        if (offer.IsPreviewTime(now)) windows += "preview";
        if (offer.IsActiveTime(now)) windows += "active";
        if (offer.IsEndedTime(now)) windows += "ended";
        if (offer.IsExpiredTime(now)) windows += "expired";
        EXPECT_EQ(windows, window) << now.ToIso();
    }
    const DateTime now = data.StartTime + second;
    // Negative once the start has passed: one second after it the result is minus one second.
    EXPECT_EQ(offer.GetTimeUntilStart(now), TimeSpan() - second);
    // Despite its name this counts down to the end of the active window, not to its beginning.
    EXPECT_EQ(offer.GetTimeUntilActive(now), data.EndTime - now);
    EXPECT_EQ(offer.GetTimeUntilExpire(now), data.ExpireTime - now);

    // Available from the preview on, until it expires; the countdown is cut to whole seconds.
    for (const auto& [moment, isAvailable] :
         {std::pair{data.PreviewTime - second, false}, {data.PreviewTime, true}, {data.ExpireTime - second, true}}) {
        // The first skip goes backwards, as the preview began a day before now. The later ones go
        // forward.
        clock.Skip(moment - DateTime::UtcNow());
        EXPECT_EQ(offer.IsAvailable(), isAvailable) << moment.ToIso();
    }
    // The loop leaves the clock one second before expiry, so two skips of half a second land
    // exactly on it, where the offer is no longer available.
    clock.Skip(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(offer.CalculateRemainTime(), TimeSpan());
    clock.Skip(TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(offer.IsAvailable());
}

TEST_F(GameEventManagerTest, TheEventWaitsForItsLevel) {
    // The profile is set up with 40, one level short of the requirement.
    auto offer = Offer("a");
    offer->LevelRequirement = 41;
    Start({offer});
    EXPECT_FALSE(RunningOffer().IsAvailable());
    profile->SkipToLevel(41);
    EXPECT_TRUE(RunningOffer().IsAvailable());
}

TEST_F(GameEventManagerTest, OneCountdownTicksEachSecondOfTheActiveWindowOnly) {
    Start({Offer("a")});
    SpecialOfferGameEventController& offer = RunningOffer();
    int ticks = 0;
    int stops = 0;
    std::string lastTick;
    offer.OnTimerTick().Add(Bind(this, [&](const std::string& text) {
        ++ticks;
        lastTick = text;
    }));
    offer.OnTimerDone().Add(Bind(this, [&] { ++stops; }));
    // Both signs of play must share one countdown; two of them would give 6 ticks in three seconds
    // instead of 3. The extra 0.05 seconds carry the run safely past the third tick.
    for (int i = 0; i < 2; ++i) Events().BroadcastEvent(ETypeEvent::OnMainMenuShowUp);
    RunFor(3.05);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(lastTick, TextUtillity::RemainTime(offer.CalculateRemainTime()));

    // Once the tasks are dropped it waits for the next sign of play to start again.
    Tasks().RemoveAllTasks();
    RunFor(2);
    EXPECT_EQ(ticks, 3);
    Events().BroadcastEvent(ETypeEvent::OnSkipGamePlayDone);
    RunFor(1.05);
    EXPECT_EQ(ticks, 4);

    clock.Skip(offer.Data().EndTime - DateTime::UtcNow());
    RunFor(2);
    EXPECT_EQ(stops, 1);
    // Read only after the stop, so that a last tick around the end does not matter. What counts is
    // that a new sign of play starts nothing after the end.
    const int ticksAtEnd = ticks;
    Events().BroadcastEvent(ETypeEvent::OnMainMenuShowUp);
    RunFor(2);
    EXPECT_EQ(ticks, ticksAtEnd);
}

TEST_F(GameEventManagerTest, ASyncTakesTheRecordsOfRunningEventsAndAFailedOneChangesNothing) {
    Start({Offer("a")});
    // Copied from the running progress, so its name and id match the controller. The stranger
    // belongs to an event that does not run and must be skipped without spoiling the record behind
    // it.
    auto bought = std::make_shared<SpecialOfferProgressData>(RunningOffer().Progress());
    bought->IsPurchased = true;
    auto stranger = std::make_shared<ProgressData>(ProgressData::CreateDefault<ProgressData>("b", "TreasureHunt"));
    server.merged = ProgressRecords{stranger, bought};
    Sync();
    EXPECT_THAT(server.posted, ElementsAre("SpecialOffer a"));
    EXPECT_TRUE(RunningOffer().IsPurchased());
    // The active window is still open; the purchase alone makes the offer unavailable.
    EXPECT_FALSE(RunningOffer().IsAvailable());
    EXPECT_EQ(synced, 1);

    server.merged.reset();
    // Clearing undoes the purchase first. Had the failed sync still applied the earlier record,
    // IsPurchased would be true again.
    manager.ClearProgressData();
    Sync();
    EXPECT_TRUE(Logged(" Respone<EventProgressData> is null "));
    EXPECT_FALSE(RunningOffer().IsPurchased());
    EXPECT_EQ(synced, 1);
}

TEST_F(GameEventManagerTest, ThePassIsMarkedActiveOnlyWhenTheServerTakesIt) {
    std::vector<int64_t> announced;
    Events().ListenToEvent(ETypeEvent::OnSeasonPassActive,
                           Bind(this, [&](int64_t playerId) { announced.push_back(playerId); }));
    // Works without Start, as the pass does not depend on the event list. The refused attempt must
    // leave both the profile and the listeners alone, so only one announcement is expected in the
    // end.
    Await(manager.SendSeasonPassActive());
    EXPECT_FALSE(profile->IsSeasonPassActive());
    server.acceptsPass = true;
    Await(manager.SendSeasonPassActive());
    EXPECT_TRUE(profile->IsSeasonPassActive());
    EXPECT_THAT(announced, ElementsAre(profile->PlayerId()));
}

TEST_F(GameEventManagerTest, AnOfferEndsByItsOwnPackagesOnlyAndComesBackWithAReset) {
    Start({Offer("a")});
    int updates = 0;
    int purchases = 0;
    Events().ListenToEvent(ETypeEvent::OnSpecialOfferUpdate, Bind(this, [&] { ++updates; }));
    RunningOffer().OnPurchased().Add(Bind(this, [&] { ++purchases; }));
    // The market reports every purchase to the same callback, so the controller has to compare the
    // product with those of its own offer.
    purchased("coins_small");
    EXPECT_TRUE(RunningOffer().IsAvailable());
    EXPECT_EQ(updates + purchases, 0);

    purchased(kOfferProduct);
    EXPECT_FALSE(RunningOffer().IsAvailable());
    EXPECT_EQ(RunningOffer().Progress().Progress, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(purchases, 1);

    // A reset also counts as an update, which raises the number from 1 to 2 and makes the offer
    // available again.
    manager.ClearProgressData();
    EXPECT_TRUE(RunningOffer().IsAvailable());
    EXPECT_EQ(updates, 2);

    // A payment that the store completes late still counts.
    clock.Skip(RunningOffer().Data().ExpireTime - DateTime::UtcNow());
    // Expiry closes the offer to the player but not to the callback: the payment is recorded
    // although the window is over.
    purchased(kOfferProduct);
    EXPECT_TRUE(RunningOffer().IsPurchased());
}

}  // namespace
}  // namespace yumbo
