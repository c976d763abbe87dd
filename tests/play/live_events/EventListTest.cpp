/*
 * Checks how the list of live events is read, cached and turned into running events. Most tests
 * serve an answer or spoil the cached copy, restart the game so that the list is read again, and
 * compare the events that then run. Errors the game is meant to log are announced beforehand. The
 * last two look at the popup order in the events' settings and at the tally of achievements gained
 * in a level.
 */
#include <fstream>

#include "events/api/IAchievementController.h"
#include "events/api/IGameEventStaticData.h"
#include "events/core/DataService.h"
#include "events/core/GameEventDataCreator.h"
#include "framework/events/IEventManager.h"
#include "play/live_events/LiveEventTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventListTest : public LiveEventTest {
protected:
    // The names and ids of the events that run after a restart on this answer.
    std::vector<std::string> RunningAfter(const std::string& answer) {
        // The answer must be set before the restart, because the list is taken up as the game
        // starts.
        ServerChoice::Controls().ServeEvents(answer);
        Restart();
        std::vector<std::string> running;
        for (const auto* event : Service<IGameEventManager>().Events())
            running.push_back(event->Data().Name + " " + event->Data().Id);
        return running;
    }
};

TEST_F(EventListTest, TheFirstUsableDefinitionOfEachKindRunsAndABrokenAnswerFallsBackToTheCache) {
    LaunchWith({}, 5);
    ExpectError("it's not exist exist eventtype = seasonpass");
    ExpectError("Object with Type:Bingo not Found");
    ExpectError("invalid JSON");
    const auto expected = ElementsAre("KittyBank b", "SpecialOffer d");
    // "a" asks for version 2 and is passed over, so "b" is the first usable bank, its keys read
    // whatever their case, and "c" comes too late. "seasonpass" in small letters matches no kind.
    // "d" asks for version 1, which is met.
    EXPECT_THAT(RunningAfter(R"([{"Name": "KittyBank", "Id": "a", "MinVersion": 2}, {"NAME": "KittyBank", "id": "b"},
                                 {"Name": "KittyBank", "Id": "c"}, {"Name": "seasonpass"},
                                 {"Name": "SpecialOffer", "Id": "d", "MinVersion": 1}])"),
                expected);
    // The unknown Bingo spoils the whole answer, so even the good offer "e" is dropped and the
    // cached "d" keeps running.
    EXPECT_THAT(RunningAfter(R"([{"Name": "SpecialOffer", "Id": "e"}, {"Name": "Bingo"}])"), expected);
    EXPECT_THAT(RunningAfter("Service Unavailable"), expected);
    // An empty list is a valid answer, not a broken one, so it ends the events instead of falling
    // back to the cache.
    EXPECT_THAT(RunningAfter("[]"), IsEmpty());
}

TEST_F(EventListTest, ADamagedCopyOfTheListGivesNoEventsOffline) {
    LaunchWith({{"SpecialOffer"}}, 25);
    ASSERT_THAT(Service<IGameEventManager>().Events(), testing::SizeIs(1));
    ExpectError("The cipher failed");
    ExpectError("There is No Event Data in cache");
    // Plain text written over the encrypted file, so the reading already fails at the cipher.
    std::ofstream(FileHandler<Json>(SecuredFile(DataService::EVENT_KEY)).FilePath()) << "not what was written";
    RestartOffline();
    EXPECT_THAT(Service<IGameEventManager>().Events(), IsEmpty());
}

TEST_F(EventListTest, ACopyOfTheListWithARecordWithoutItsNameGivesNoEventsOffline) {
    LaunchWith({{"SpecialOffer"}}, 25);
    ASSERT_THAT(Service<IGameEventManager>().Events(), testing::SizeIs(1));
    ExpectError("There is No Event Data in cache");
    // Saved through the handler, so it decrypts and parses. The second record's missing name must
    // sink the whole list, including the sound first record.
    FileHandler<Json>(SecuredFile(DataService::EVENT_KEY))
        .Save(json::Parse(R"([{"Name": "SpecialOffer", "Id": "a"}, {"Id": "b", "MinVersion": 1}])"));
    RestartOffline();
    EXPECT_THAT(Service<IGameEventManager>().Events(), IsEmpty());
}

TEST_F(EventListTest, TheSampleDefinitionsReadBackAndRun) {
    LaunchWith({}, 40);
    const SeasonPassData pass = GameEventDataCreator::CreateDefaultSeasonPassData();
    // The pass is written out, served, read back and written out again; the two texts must match,
    // so a field lost on the way shows up. It is served first because it is looked up at index 0.
    RunningAfter("[" + ToJsonText(pass) + "," + ToJsonText(GameEventDataCreator::CreateDefaultSpecialOffer()) + "]");
    EXPECT_EQ(ToJsonText(dynamic_cast<const SeasonPassData&>(Service<IGameEventManager>().Events().at(0)->Data())),
              ToJsonText(pass));
    Tap("MainMenu/SpecialOffer");
    EXPECT_TRUE(Shows("+0"));
}

// "Daily" is the weekday events' common tag: a definition so named is read, and runs nothing.
TEST_F(EventListTest, ADefinitionTaggedDailyIsReadAndSkipped) {
    LaunchWith({}, 40);
    Json pass = json::Parse(ToJsonText(GameEventDataCreator::CreateDefaultSeasonPassData()));
    // A copy that differs in nothing but its name, so the name alone decides that it doesn't run.
    Json daily = pass;
    daily["Name"] = "Daily";
    EXPECT_THAT(RunningAfter(json::Print(Json::array({pass, daily}))),
                ElementsAre("SeasonPass " + pass["Id"].get<std::string>()));
}

// The home page shows only one popup of each order.
TEST_F(EventListTest, PopupOrdersAreUnique) {
    LaunchWith({}, 5);
    std::set<int> orders;
    // The settings are keyed by the kind's number written as text. The loop stops at SeasonPass,
    // so a kind numbered after it would not be checked.
    for (int kind = 0; kind <= static_cast<int>(GameEventType::SeasonPass); ++kind) {
        const auto* settings = Service<IGameEventManager>().Settings()->GetEventStaticData(std::to_string(kind));
        const auto* popup = settings ? settings->GetGroup(ShowGroupType::EventsPopup) : nullptr;
        // Kinds without settings or without a popup are passed over. The insertion fails when an
        // earlier kind already holds the same order.
        if (popup) EXPECT_TRUE(popup->OrderInGroup >= 1 && orders.insert(popup->OrderInGroup).second) << kind;
    }
    // Keeps the test from passing just because no popup was found.
    EXPECT_THAT(orders, testing::Not(IsEmpty()));
}

TEST_F(EventListTest, TheTallyAddsUpByKindUntilTheLevelIsWon) {
    LaunchWith({}, 5);
    using enum AchievementType;
    // RocketMonday comes twice and must add up to 3 + 2 = 5. None and the count of 0 must not
    // appear among the gained, though the full tally below holds one entry more than that list.
    for (const auto& [kind, count] :
         {std::pair{RocketMonday, 3}, {None, 1}, {DiscoFriday, 0}, {TreasureHunt, 1}, {RocketMonday, 2}}) {
        Events().BroadcastEvent(ETypeEvent::OnAchievementGained, kind, count);
    }
    const auto& tally = Service<IAchievementController>();
    std::vector<std::pair<AchievementType, int>> gained;
    for (const AchievementData& entry : tally.GetGainedAchievements())
        gained.emplace_back(entry.AchievementType, entry.AchievementCount);
    EXPECT_THAT(gained, ElementsAre(std::pair{RocketMonday, 5}, std::pair{TreasureHunt, 1}));
    EXPECT_EQ(tally.AchievementDatas().size(), 3u);
    Win();
    EXPECT_THAT(tally.AchievementDatas(), IsEmpty());
}

}  // namespace
}  // namespace yumbo
