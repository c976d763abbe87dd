/*
 * Checks which events FAnalytics passes to its four services (engine, attribution, social and app)
 * and in which words. A report starts as a direct call or as a game event heard by the trackers,
 * and ends as a line in that service's file under the data folder. Start() must come first,
 * because it creates FAnalytics and the trackers and brings the services up. Take() then reads a
 * file back and removes it, so each call sees only what is new.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "board/input/InputManager.h"
#include "engine/core/Local.h"
#include "gameflow/api/TutorialSignals.h"
#include "market/api/Product.h"
#include "player/Neighbours.h"
#include "services/analytics/FAnalytics.h"
#include "services/analytics/trackers/TrackerManager.h"
#include "standins/DeviceStandIns.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public FrameworkTest {
protected:
    // An empty `devKey` keeps the attribution service from starting; the other services do not
    // depend on it.
    void Start(std::string devKey = "key") {
        auto& outside = Local<DeviceStandIns>();
        analytics.emplace(
            AnalyticsSdks{outside.engineAnalytics, outside.attribution, outside.socialNetwork, outside.appAnalytics},
            devKey);
        Node::Create("Trackers").Add<TrackerManager>();
        // This early call leaves no NewUser in what the tests read right after Start(); the event
        // appears once a level begins to load.
        analytics->SendNewUser();  // too early for any service
        analytics->Initialization("None", {});
        RunFrames(2);
    }

    // The events that a service has received since the last call, as "name{data}".
    std::vector<std::string> Take(const std::string& service) {
        const auto path = environment.dataFolder / "analytics" / (service + ".jsonl");
        std::vector<std::string> received;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            const Json entry = Json::parse(line);
            std::string event = entry["event"].get<std::string>() + entry["data"].dump();
            // Some data is JSON inside a JSON string, with escaped quotes. Dropping the
            // backslashes and turning double quotes into single ones lets the expected texts be
            // written plainly: `{\"Score\":0}` is read as `{'Score':0}`.
            std::erase(event, '\\');
            std::ranges::replace(event, '"', '\'');
            // The services' own starting events are left out, so the expected lists hold only
            // reports.
            if (!event.starts_with("sdk_start") && !event.starts_with("sdk_activate")) received.push_back(event);
        }
        // Without this the next call would return the same events again. A service that heard
        // nothing has no file: reading then yields an empty list, and removing a missing file is
        // no error.
        std::filesystem::remove(path);
        return received;
    }

    // Plays one tutorial stage with a single executed item between its start and its finish.
    void Stage(const std::string& tutorial, const std::string& stage) {
        Local<TutorialSignals>().OnTutorialStarted(tutorial, stage);
        Events().BroadcastEvent(ETypeEvent::OnExecuteItem, 2);
        Local<TutorialSignals>().OnTutorialFinished(tutorial, stage);
    }

    std::vector<std::string> TakeFunnel() {
        std::vector<std::string> steps;
        for (const std::string& event : Take("app")) {
            // Cuts the step's name out of the last value of the event: from `:'ShowCube_1'}` it
            // skips the colon and the quote, and drops the closing quote and brace. It relies on
            // the name being the last value and holding no colon.
            const size_t start = event.rfind(':') + 2;
            if (event.starts_with("std_tutorial")) steps.push_back(event.substr(start, event.size() - start - 2));
        }
        return steps;
    }

    LoadedProfile profile;
    InputManager inputs;
    testing::NiceMock<neighbours::MockChestManager> chests;
    // Optional, because the key is known only when Start() is called. Until then it is empty and
    // must not be used.
    std::optional<FAnalytics> analytics;
};

TEST_F(AnalyticsTest, EachServiceHearsOfALevelInItsOwnWords) {
    Start();
    // The tag is set before the levels because attribution repeats it inside LevelFail. The social
    // service is not told of it at all.
    analytics->SetGroupTag("B");
    analytics->LevelCompleteEvent(7, 3);
    analytics->LevelFailEvent(8);
    EXPECT_THAT(Take("engine"), ElementsAre("ABTestTag{'group':'B'}", "std_level_complete{'std_level':7,'stars':3}",
                                            "std_level_fail{'std_level':8}"));
    EXPECT_THAT(Take("attribution"),
                ElementsAre("ABTestTag{'group':'B'}", "std_level_achieved{'std_level':'7','std_score':'3'}",
                            "LevelFail{'level':'Level8','group':'B'}"));
    EXPECT_THAT(Take("social"), ElementsAre("std_level_achieved{'std_level':7,'std_success':'1','stars':3}",
                                            "std_level_achieved{'std_level':8,'std_success':'0'}"));
    EXPECT_THAT(Take("app"), ElementsAre("sdk_user_property{'ABTestTag':'B'}",
                                         "std_level_end{'std_level_name':'Level7','std_success':1,'std_score':3}",
                                         "std_level_end{'std_level_name':'Level8','std_success':0}"));
}

TEST_F(AnalyticsTest, PackageReportsCarryThePlayer) {
    Start();
    // Leaves exactly 40 coins, whatever the profile starts with.
    profile->RemoveCoin(profile->CoinCount() - 40);
    const Product product{.Id = "coins_1", .Name = "Pouch"};
    analytics->PackagePurchaseFail(&product, "Store", "declined", "Shop");
    EXPECT_THAT(Take("app"),
                ElementsAre(fmt::format(
                    "PackagePurchaseFail{{'CommonParameters':'{{'AccountID':'{}','MaximumUnlockedLevel':1,'Score':0,'"
                    "CurrentHearts':5,"
                    "'CurrentCoin':40,'HasTeam':false,'TeamID':'{}','TeamMembersCount':0}}','PackageName':'Pouch',"
                    "'PackageID':'coins_1','Gateway':'Store','FailReason':'declined','TriggerSource':'Shop'}}",
                    profile->PlayerId(), profile->TeamId())));
    EXPECT_THAT(Take("engine"), IsEmpty());
}

TEST_F(AnalyticsTest, ReportsWithoutASubjectAreDropped) {
    Start();
    // Each call has nothing to report on: a user id of blanks only, an empty tag, notification or
    // offer, and a null product.
    analytics->SetUserId(" \t");
    analytics->SetGroupTag("");
    analytics->AppStartViaNotification("");
    analytics->SendSpecialOfferPopupView("", "Menu");
    analytics->PackageClicked(nullptr, "Store", "Shop");
    EXPECT_THAT(Take("app"), IsEmpty());
}

TEST_F(AnalyticsTest, AServiceThatFailsToStartIsSkipped) {
    // Must come before Start(), during which the error is logged.
    ExpectError("attribution service did not start");
    Start("");
    analytics->ContanctSupport();
    EXPECT_THAT(Take("attribution"), IsEmpty());
    EXPECT_THAT(Take("engine"), ElementsAre("Support{}"));
}

TEST_F(AnalyticsTest, APowerUpCountsAsUsedOnlyDuringPlay) {
    Start();
    const auto spendHammer = [] {
        Events().BroadcastEvent(ETypeEvent::OnCurrencyChange, "Hammer", -1, "GamePlay", "Powerup");
    };
    // The same spending is sent before, during and after play. All three are reported as spent
    // currency, with -1 turned into 1, but only the middle one also counts as a use.
    spendHammer();
    Events().BroadcastEvent(ETypeEvent::OnGamePlayStartUp);
    spendHammer();
    Events().BroadcastEvent(ETypeEvent::OnQuitGamePlay);
    spendHammer();

    const auto spent =
        "std_spend_currency{'std_currency_name':'Hammer','std_value':1,'std_source':'GamePlay','Case':'Powerup'}";
    EXPECT_THAT(Take("app"),
                ElementsAre(spent, spent, "PowerupUse{'std_level_name':'Level1','Powerup':'Hammer'}", spent));
    EXPECT_THAT(Take("engine"), ElementsAre("PoewrupUse{'level':'Level1','powerup':'Hammer'}"));
    EXPECT_THAT(Take("attribution"), ElementsAre("PowerupUse{'powerup':'Hammer','level':'1','group':''}"));
    EXPECT_THAT(Take("social"), IsEmpty());
}

TEST_F(AnalyticsTest, TheClosingOfAWatchedVideoIsNoSkip) {
    Start();
    Inputs().BroadcastInput(EInputEvent::AdsButtonClick);
    // A second click while the first request is pending adds no second Button_Hit.
    Inputs().BroadcastInput(EInputEvent::AdsButtonClick);
    Events().BroadcastEvent(ETypeEvent::OnAdsRequestDone, true);
    Events().BroadcastEvent(ETypeEvent::OnAdsWatchComplete, true);
    // The false that follows a completed watch is the closing of the video, and it adds no event.
    Events().BroadcastEvent(ETypeEvent::OnAdsWatchComplete, false);
    EXPECT_THAT(Take("app"), ElementsAre("Ads{'State':'Button_Hit'}", "Ads{'State':'Load_Complete'}",
                                         "Ads{'State':'ShowComplete'}"));
}

TEST_F(AnalyticsTest, ANewUserIsReportedOnceAndBeforeTheLevel) {
    Start();
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    // Loading twice reports the level's start twice but the new user once, ahead of the first
    // start.
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    EXPECT_THAT(Take("engine"),
                ElementsAre("NewUser{}", "std_level_start{'std_level':1}", "std_level_start{'std_level':1}"));
}

TEST_F(AnalyticsTest, TheFunnelsFollowTheFirstTwoLevels) {
    Start();
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    Stage("Level1Tutorial", "stage1");
    // The item executed in stage1 gives no step, while the one in stage3 gives
    // GameplayFirstInteraction_6. It falls between that stage's start and finish, so 6 arrives
    // between 3 and 4: the numbers name steps and do not follow the order of sending. Finishing
    // stage3 also sends ShowGameplay_5.
    Stage("Level1Tutorial", "stage3");
    Inputs().BroadcastInput(EInputEvent::OnBackButtonClick);
    Inputs().BroadcastInput(EInputEvent::GamePlayButtonsClick, "close");
    Events().BroadcastEvent(ETypeEvent::OnWinGamePlay, 1, 0u);
    EXPECT_THAT(TakeFunnel(), ElementsAre("ShowCube_1", "ShowCubeDone_2", "ShowQuest_3", "GameplayFirstInteraction_6",
                                          "ShowQuestDone_4", "ShowGameplay_5", "EscapeHit_6", "CloseFormEscapeHit_7",
                                          "EndGameWin_7"));

    // The level must be set before the loading event. Level 2 has its own steps, and since only
    // stage3 is played they begin at 3.
    profile->SetCurrentLevel(2);
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    Stage("level2tutorial", "stage3");
    Inputs().BroadcastInput(EInputEvent::GamePlayButtonsClick, "exit");
    EXPECT_THAT(TakeFunnel(), ElementsAre("ShowRocket_3", "ShowRocketDone_4", "ShowGameplay_5", "ExitFormOptionHit_8"));

    // From level 3 on, loading and the back button add no steps.
    profile->SetCurrentLevel(3);
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    Inputs().BroadcastInput(EInputEvent::OnBackButtonClick);
    EXPECT_THAT(TakeFunnel(), IsEmpty());
}

TEST_F(AnalyticsTest, SinkFilesStayBoundedAndNeverThrow) {
    EventFile file("sink/events");
    // Writes about ten times kMaxBytes in lines of a tenth each. The sum covers every file in the
    // folder, so older events that were moved to another file count towards the limit of twice
    // kMaxBytes.
    for (int i = 0; i < 100; ++i) file.WriteLine(std::string(EventFile::kMaxBytes / 10, 'x'));
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(environment.dataFolder / "sink"))
        total += entry.file_size();
    EXPECT_LE(total, 2 * EventFile::kMaxBytes);

    // A write that cannot succeed must end in the log. An exception would fail the test here.
    EventFile("sink/events/under_a_file").Write("lost");
    EXPECT_TRUE(Logged("Cannot write"));
}

}  // namespace
}  // namespace yumbo
