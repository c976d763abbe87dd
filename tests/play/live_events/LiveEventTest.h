// The whole game with a chosen list of live events.
#pragma once

#include "events/api/IGameEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "play/shop/EasyLevel.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"

namespace yumbo {

class LiveEventTest : public GameTest {
protected:
    using EventPhase = server::EventPhase;

    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }
    // The lookup throws for an item the profile doesn't list, so a misspelt name fails loudly
    // instead of reading as 0.
    static int Stock(const std::string& item) { return Profile().GetPlayerDataDictionary().at(item); }

    // Launches once, chooses the events and restarts, since the list is taken up at the start of
    // the game. The hook reads the offline flag when it runs rather than when it is set up, which
    // lets RestartOffline change what a later start meets.
    void LaunchWith(const std::vector<server::EventChoice>& events, int level, Vec2 size = DriveOptions{}.size) {
        Launch({.size = size, .level = level, .prepare = [this] {
                    if (_isOffline) ServerChoice::Controls().Fail("", HttpStatusCode::ServiceUnavailable);
                }});
        ServerChoice::Controls().ChooseEvents(events);
        Restart(Driver::Exit::Quit);
        game->SkipTutorials();
    }

    // Kills the game unless told otherwise, so what a test expects afterwards must have been saved
    // before the call.
    void Restart(Driver::Exit exit = Driver::Exit::Kill) {
        game->Restart(exit);
        game->ReachHome();
    }
    void RestartOffline() {
        // The flag isn't cleared again, so later restarts in the same test are offline as well.
        _isOffline = true;
        Restart();
    }

    void Tap(const std::string& widget) {
        TapAndSettle(widget);
        game->Wait(0.6);
    }
    void Pay(const std::string& button, const std::string& answer = "TestStoreBuy") {
        TapAndSettle(button);
        TapAndSettle("StandInDialog/" + answer);
        game->Wait(2);
    }

    // Leaves the game on its way to the home page.
    void Win() {
        game->StartText(kEasyLevel);
        // A failed assertion here returns from Win alone: the level isn't left, and the calling
        // test carries on.
        ASSERT_TRUE(game->Bot().won);
        LeaveWonLevel();
    }
    void GiveUp() {
        game->StartText(kEasyLevel);
        for (const char* widget : {"GameHUD/Options", "GameHUD/Quit", "QuitGameUIScreen/Quit"}) Tap(widget);
    }
    void LeaveWonLevel() {
        game->WaitUntil([&] { return game->CanTap("LevelCompletedScreen/Continue"); }, "the level's result");
        game->Tap("LevelCompletedScreen/Continue");
        game->WaitUntil([&] { return !game->IsInLevel(); }, "the home page");
    }
    // Backs out of whatever else a win brings up, such as the crown rush.
    void WaitThroughPopups(const std::function<bool()>& condition, const std::string& what) {
        game->WaitUntil(
            [&] {
                // The condition comes first, so a popup that is being waited for isn't backed out
                // of.
                if (condition()) return true;
                // Back is pressed only when a screen is up and has buttons to offer, so the key
                // isn't sent to the bare home page.
                if (!TopScreen().empty() && !game->Buttons().empty()) game->Press(Key::Back);
                return false;
            },
            what, 30);
    }
    void WaitForPopup(const std::string& name) {
        WaitThroughPopups([&] { return TopScreen() == name; }, name);
    }
    void ExpectMenuBack() {
        WaitThroughPopups([&] { return game->CanTap("MainMenu/Play"); }, "the menu");
    }

private:
    bool _isOffline = false;
};

}  // namespace yumbo
