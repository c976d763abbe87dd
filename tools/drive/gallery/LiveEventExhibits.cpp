// The live events.
#include "drive/Gallery.h"
#include "engine/ui/ScrollView.h"
#include "events/api/IGameEventManager.h"
#include "events/kitty_bank/KittyBankGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {
namespace {

using server::EventPhase;

// Serves only these events, and credits them with some wins.
void Serve(Driver& driver, const std::vector<server::EventChoice>& events, int wins = 0) {
    // The choice has to reach the server before the restart, so that the game starts with these
    // events and no others. Services are used only after ReachHome, when the restarted game is up.
    // Wins are saved directly, without playing a level, so the three broadcasts tell the interface
    // that the points have changed. With no wins the broadcasts are still sent.
    ServerChoice::Controls().ChooseEvents(events);
    driver.Restart();
    driver.ReachHome();
    for (int i = 0; i < wins; ++i) Service<IGameEventManager>().SaveProgress(true);
    Events().BroadcastEvent(ETypeEvent::OnSeasonPassUpdate);
    Events().BroadcastEvent(ETypeEvent::OnKittyBankUpdate);
    Events().BroadcastEvent(ETypeEvent::OnTreasueHuntUpdate);
}

// Makes an exhibit that is reached by tapping a path of widgets, each of which appears because of
// the one before. KittyBankToturialScreen, for example, taps the widget on the main menu and then
// Info on the screen that it opens. Everything is captured by copy, since the function runs after
// the caller's strings are gone.
Exhibit ByTaps(std::string name, server::EventChoice event, int wins, std::vector<std::string> taps) {
    return {std::move(name), [=](Driver& driver) {
                Serve(driver, {event}, wins);
                for (const std::string& widget : taps) {
                    driver.WaitUntil([&] { return driver.CanTap(widget); }, widget, 10);
                    driver.Tap(widget);
                    driver.Wait(1);
                }
            }};
}

// Puts all five events into the same phase, so one picture compares their widgets. The variant
// "ended" with EventPhase::Ended and 4 wins gives EventWidgets-ended.
Exhibit Widgets(std::string variant, EventPhase phase, int wins) {
    return {"EventWidgets-" + variant, [=](Driver& driver) {
                Serve(driver,
                      {{"SeasonPass", phase},
                       {"KittyBank", phase},
                       {"SpecialOffer", phase},
                       {"TreasureHunt", phase},
                       {"DiscoFriday", phase}},
                      wins);
            }};
}

// The five widgets while the home page plays the points of a win into them, with a "+N" at its height.
Exhibit WidgetsGaining() {
    return {"EventWidgets-gain", [](Driver& driver) {
                Serve(driver, {{"SeasonPass"}, {"KittyBank"}, {"SpecialOffer"}, {"TreasureHunt"}, {"DiscoFriday"}}, 2);
                // The win is announced before the main menu is, because the home page plays what
                // was gained when it shows up. The short wait that follows stops partway through
                // the movement; a longer one would miss it.
                Events().BroadcastEvent(ETypeEvent::OnWin);
                Events().BroadcastEvent(ETypeEvent::OnMainMenuShowUp);
                driver.Wait(0.45);
            }};
}

void AddTreasureHuntExhibits(std::vector<Exhibit>& exhibits) {
    // Names no phase and so takes the default one. The exhibit of the ended hunt spells out its
    // phase instead of using this.
    const server::EventChoice hunt{"TreasureHunt"};
    const std::string open = "MainMenu/TreasureHunt";
    const std::string claim = "TreasureHuntScreen/Claim";
    const std::string openChest = "TreasureHuntOpenChestScreen/Open";
    // The number of wins decides how far a path can go. With 0 the hunt can be opened but nothing
    // is claimed. With 2 the path goes on through Claim to the opened chest. With 5 it takes the
    // first chest's reward as well and opens the hunt again, to show the second one.
    exhibits.insert(exhibits.end(), {ByTaps("TreasureHuntScreen", hunt, 1, {open}),
                                     ByTaps("TreasureHuntScreen-second", hunt, 5,
                                            {open, claim, openChest, "TreasureHuntOpenChestScreen/Claim", open}),
                                     ByTaps("TreasureHuntScreen-ended", {"TreasureHunt", EventPhase::Ended}, 0, {open}),
                                     ByTaps("TreasureHuntTutorialScreen", hunt, 0, {open, "TreasureHuntScreen/Info"}),
                                     ByTaps("TreasureHuntOpenChestScreen", hunt, 2, {open, claim, openChest})});
}

void AddWeekdayExhibits(std::vector<Exhibit>& exhibits) {
    // The loop variable is a std::string and not a const char*, because the widget's path is
    // joined with + below. Each name serves three times: as exhibit, as event and as the end of
    // that path, so it must match in all three places.
    for (const std::string day : {"RocketMonday", "FirstTryTuesday", "BombWednesday", "MovesThursday", "DiscoFriday",
                                  "ThreeStarSaturday", "ComboSunday"}) {
        exhibits.push_back(ByTaps(day, {day}, 0, {"MainMenu/" + day}));
    }
    // Reports five three-star scores without playing a level. The event carries an empty optional
    // Vec2, written with its full type so that listeners get the argument type they expect. The
    // scores come before the tap, so the screen opens with them counted.
    exhibits.push_back({"ThreeStarSaturday-met", [](Driver& driver) {
                            Serve(driver, {{"ThreeStarSaturday"}});
                            for (int i = 0; i < 5; ++i)
                                Events().BroadcastEvent(ETypeEvent::OnThreeStarScore, std::optional<Vec2>());
                            driver.Tap("MainMenu/ThreeStarSaturday");
                            driver.Wait(2);
                        }});
}

}  // namespace

// Each exhibit added here goes through Serve and so restarts the game with its own events; none
// depends on what another left behind.
void AddLiveEventExhibits(std::vector<Exhibit>& exhibits) {
    AddTreasureHuntExhibits(exhibits);
    AddWeekdayExhibits(exhibits);

    // Passed to Serve as the number of wins, so SaveProgress runs 700 times before the pass is
    // opened. If the pass grows longer, this has to grow with it.
    constexpr int kWinsForWholePass = 700;
    const server::EventChoice pass{"SeasonPass"};
    const server::EventChoice bank{"KittyBank"};
    const std::string openPass = "MainMenu/SeasonPass";
    const std::string openBank = "MainMenu/KittyBank";
    const std::string activate = "SeasonPassScreen/Activate";
    const std::string buy = "SeasonPassActivateScreen/Buy";
    const std::string pay = "StandInDialog/TestStoreBuy";

    // Several exhibits are stops on one path. For the season pass, openPass and activate lead to
    // the activation screen, buy and pay lead on to the success screen, and Ok returns to the
    // pass, now bought. A renamed widget therefore breaks every exhibit whose path goes through
    // it.
    exhibits.insert(
        exhibits.end(),
        {Widgets("preview", EventPhase::Preview, 0), Widgets("active", EventPhase::Active, 2),
         Widgets("ended", EventPhase::Ended, 4), WidgetsGaining(),
         ByTaps("DefaultSpecialOfferScreen", {"SpecialOffer"}, 0, {"MainMenu/SpecialOffer"}),
         ByTaps("DefaultSpecialOfferScreen-two", {.name = "SpecialOffer", .run = 1}, 0, {"MainMenu/SpecialOffer"}),
         ByTaps("KittyBankScreen", bank, 1, {openBank}), ByTaps("KittyBankScreen-full", bank, 4, {openBank}),
         ByTaps("KittyBankToturialScreen", bank, 0, {openBank, "KittyBankScreen/Info"}),
         ByTaps("SeasonPassScreen", pass, 4, {openPass, "SeasonPassScreen/Free0"}),
         ByTaps("SeasonPassScreen-bought", pass, 2, {openPass, activate, buy, pay, "SeasonPassSuccessScreen/Ok"}),
         ByTaps("SeasonPassActivateScreen", pass, 0, {openPass, activate}),
         ByTaps("SeasonPassSuccessScreen", pass, 0, {openPass, activate, buy, pay}),
         ByTaps("SeasonPassTutorialScreen", pass, 0, {openPass, "SeasonPassScreen/Info"}),
         ByTaps("SeasonPassFinishedScreen", {"SeasonPass", EventPhase::Ended}, 0, {openPass})});

    // ByTaps cannot scroll, so this one does its steps by hand. The screen is looked up after the
    // wait and dereferenced unchecked, so it must be open by then.
    exhibits.push_back({"SeasonPassScreen-complete", [=](Driver& driver) {
                            Serve(driver, {pass}, kWinsForWholePass);
                            driver.Tap(openPass);
                            driver.Wait(1);
                            Screens()
                                .ScreenCanvasRect()
                                .Find("SeasonPassScreen")
                                ->GetInChildren<ui::ScrollView>()
                                ->SetVerticalNormalizedPosition(0);
                        }});
    // Calls up the popup through its controller instead of playing a level to reach it. Find() is
    // dereferenced unchecked, so the kitty bank has to be served first.
    exhibits.push_back({"KittyBankGamePlayScreen", [=](Driver& driver) {
                            Serve(driver, {bank}, 2);
                            KittyBankGameEventController::Find()->ShowEventPopup({});
                            driver.Wait(0.5);
                        }});
}

}  // namespace yumbo
