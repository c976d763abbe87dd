// The home page at its most crowded: five live events, both tournaments and the standing offers, at the window shapes
// that leave the least room and in languages with long words or mirrored pages.
#include "engine/ui/Inspect.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "menu/api/IMainMenuHome.h"
#include "online/api/TournamentRecords.h"
#include "player/api/IPlayerProfile.h"
#include "standins/server/ServerControls.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

class BusyHomeTest : public GameTest {
protected:
    // Starts a fresh game each time, as one test calls this for many sizes and languages. The
    // events are chosen on the server once a game is running, so the quit and restart let the next
    // start find them.
    void LaunchBusy(Vec2 size, LanguageType language) {
        game.reset();
        Launch({.size = size, .language = language, .level = 40});
        ServerChoice::Controls().ChooseEvents(
            {{"SeasonPass"}, {"KittyBank"}, {"SpecialOffer"}, {"TreasureHunt"}, {"DiscoFriday"}});
        game->Restart(Driver::Exit::Quit);
        game->ReachHome();
        game->SkipTutorials();
        // Popups can cover the page on arrival; it counts as free once Play can be tapped.
        BackOutUntil([&] { return game->CanTap("MainMenu/Play"); });

        Service<IGameEventManager>().SaveProgress(true);
        Service<IPlayerProfile>().SetStarTournamentRate(12);
        // The tournament buttons follow this event, so no real tournament has to run. The last
        // argument is the time left in seconds: 40'000 is 11:06:40, and 200'000 is a little over
        // two days.
        Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, static_cast<int>(ETournamentType::Star), true,
                                40'000);
        Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, static_cast<int>(ETournamentType::Team), true,
                                200'000);
        Events().BroadcastEvent(ETypeEvent::OnSeasonPassUpdate);
        Events().BroadcastEvent(ETypeEvent::OnKittyBankUpdate);
        Events().BroadcastEvent(ETypeEvent::OnTreasueHuntUpdate);
        game->Wait(2);
    }

    // The cast is to a reference, so a home that is no component throws here instead of giving a
    // null to trip over later.
    static Node& Home() { return dynamic_cast<Component&>(Service<IMainMenuHome>()).GetNode(); }
};

// Width to height these are 9:16, 3:4 twice at different scales, and 16:9. With four languages
// that makes sixteen launches.
const Vec2 kCrowdedSizes[] = {{540, 960}, {720, 960}, {600, 800}, {1600, 900}};

TEST_F(BusyHomeTest, NoLabelLiesUnderABadgeOrAnotherWidget) {
    for (const LanguageType language :
         {LanguageType::English, LanguageType::German, LanguageType::Frsi, LanguageType::Arabic}) {
        for (const Vec2& size : kCrowdedSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", static_cast<int>(language), size.x, size.y));
            LaunchBusy(size, language);
            for (const char* widget : {"MainMenu/SeasonPass", "MainMenu/KittyBank", "MainMenu/SpecialOffer",
                                       "MainMenu/TreasureHunt", "MainMenu/DiscoFriday", "MainMenu/StarTournament",
                                       "MainMenu/TeamTournament", "MainMenu/FreeCoins", "MainMenu/DailyBonus"}) {
                // A widget that failed to appear could cover no label, and the check below would
                // pass on a page less crowded than intended.
                EXPECT_TRUE(game->CanTap(widget)) << widget;
            }
            EXPECT_THAT(ui::CoveredLabels(Home()), testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace yumbo
