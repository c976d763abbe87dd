/*
 * Checks the stack of screens: opening, covering, hiding and closing them, who receives the back
 * key, which taps get through and what a refresh does. The small screens below note what happens
 * to them, either in counters of their own or in a journal shared through the world. Each test
 * registers the screens it needs, opens them by name and then compares the journal, the counters
 * and the list of open screens. Ways out take time, so tests let frames pass before they look at a
 * closed screen, or look earlier on purpose to catch it while it is leaving.
 */
#include "engine/core/Input.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspect.h"
#include "framework/FakeGameHUD.h"
#include "framework/FakeMainMenu.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "support/ScreensTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;

struct ITitled {
    virtual ~ITitled() = default;
    virtual std::string Title() const = 0;
};

struct Journal {
    std::string entries;
};

// Writes "+A" on entering and "-A" on leaving, which takes a moment, and closes on the back key.
struct Page : FUIElement, ITitled {
    std::string Title() const override { return GetNode().Name(); }
    void OnCancelButtonClick() override { UIManagement().CloseAsync(Title()); }

    Task<> OnEnter() override {
        Local<Journal>().entries += "+" + Title();
        co_return;
    }
    Task<> OnExit() override {
        Local<Journal>().entries += "-" + Title();
        // Keeps the exit running into the next frame, so tests that press the back key run two
        // frames before they look.
        co_await NextFrame();
    }
};

// A popup whose button counts and closes it, and whose way out takes a third of a second.
struct Offer : FUIElement {
    void Take() {
        // Counts before closing, so a second tap that got through during the way out would show as
        // 2.
        ++taken;
        UIManagement().CloseAsync("Offer");
    }
    Task<> OnExit() override { co_await Seconds(0.3); }

    int taken = 0;
};

// A popup that closes itself by its button. It plays a way out before it leaves the stack, and reports the screen on
// top once it has gone.
struct Leaver : FUIElement {
    void Leave() {
        ++taps;
        Close();
    }
    // Runs while the screen is still in the list of open screens, unlike OnExit, which plays after
    // it has left.
    Task<> OnClosing() override {
        ++closings;
        co_await Seconds(0.1);
    }
    Callback<> TakeCallOnceClosed() override {
        // Reads the last open screen, so another one has to be open below when this popup goes.
        return Unowned([] { Local<Journal>().entries += "then" + Screens().OpenScreens().back(); });
    }
    Task<> OnExit() override { co_await Seconds(0.3); }

    int taps = 0;
    int closings = 0;
};

// Overrides both hooks without calling the base, and takes a third of a second to leave.
struct Quiet : FUIElement {
    Task<> OnEnter() override {
        Local<Journal>().entries += "+Quiet";
        co_return;
    }
    Task<> OnExit() override { co_await Seconds(0.3); }
};

// Has more to show once what covers it has gone.
struct Lingering : Quiet {
    // Covering this screen with closePreviouseScreen leaves it open and does not run its close
    // callback, in contrast to Quiet.
    bool StaysOpenWhileStacked() const override { return true; }
};

// A popup with a close button and nothing of its own for the back key.
struct Closable : FUIElement {
    void Leave() {
        // Counts the runs of the close button's action, whether a tap or the back key set it off.
        ++closes;
        Close();
    }
    int closes = 0;
};

// Counts the taps that reach it anywhere.
struct Counter : FUIElement {
    void Count() { ++taps; }

    int taps = 0;
};

class ScreenManagementTest : public ScreensTest {
protected:
    // A keeps the default canvas weight and B brings 0.9, which the weight test relies on.
    // RefreshScreen is what a refresh opens, and the back key does not work without the tutorial
    // screen.
    ScreenManagementTest() {
        RegisterScreen<Page>("A", [](Page&) {});
        RegisterScreen<Page>("B", [](Page&) {}, 0.9f);
        RegisterScreen<FUIElement>("RefreshScreen", [](FUIElement&) {});
        RegisterTutorialScreen<FUIElement>([](FUIElement&) {});
    }

    Ref<FUIElement> Show(std::string name, ShowOptions options = {}) {
        return Await(Screens().ShowAsync(name, options));
    }
    Ref<FUIElement> Close(std::string name) { return Await(Screens().CloseAsync(name)); }
    void TapAt(Vec2 point) {
        // Down and up each get a frame of their own, so they are handled as two separate events.
        for (const auto type : {RawInput::Type::PointerDown, RawInput::Type::PointerUp}) {
            Input::Push({.type = type, .position = point});
            RunFrames();
        }
    }
    // Empties the journal while reading it, so each call gives just what was written since the
    // last one.
    static std::string Happened() { return std::exchange(Local<Journal>().entries, ""); }
    static bool IsShown(const Ref<FUIElement>& screen) { return screen->GetNode().ActiveSelf(); }

    FakeMainMenu& menu = mainCanvas.GetNode().AddChild("Menu").Add<FakeMainMenu>();
};

TEST_F(ScreenManagementTest, AScreenIsBuiltOnceAnnouncedAndGivenAsAnInterface) {
    std::string announced;
    Events().ListenToEvent(ETypeEvent::OnScreenOpend, Bind(this, [&](const std::string& name) { announced += name; }));

    const Task<Ref<ITitled>> show = Screens().ShowAsync<ITitled>("A");
    // Entering A waits for nothing, so the task is finished on return.
    ASSERT_TRUE(show.IsDone());
    EXPECT_EQ(show.Result()->Title(), "A");
    EXPECT_EQ(announced, "A");

    const Ref<FUIElement> screen = Close("A");
    EXPECT_FALSE(IsShown(screen));
    // A closed screen is kept and shown again instead of being built anew.
    EXPECT_EQ(Show("A"), screen);
}

TEST_F(ScreenManagementTest, EachBackPressClosesOneScreenAndTheBackdropLeavesWithTheLast) {
    Screens().InstantiateMainScreens();
    Show("A");
    EXPECT_EQ(Show("B")->GetNode().SiblingIndex(), screenCanvas.GetNode().ChildCount() - 1);

    PressBack();
    // Page leaves in the frame after its exit began, so one frame would be too few.
    RunFrames(2);
    // Showing B on top does not make A leave, but closing B enters A again, hence the second "+A".
    EXPECT_EQ(Happened(), "+A+B-B+A");
    EXPECT_TRUE(backdrop.ActiveSelf());

    PressBack();
    RunFrames(2);
    EXPECT_FALSE(backdrop.ActiveSelf());
    EXPECT_EQ(menu.backPresses, 0);
}

TEST_F(ScreenManagementTest, WithNothingOpenTheBackKeyGoesToTheMenuOrElseToTheDisplay) {
    const auto& hud = mainCanvas.GetNode().AddChild("HUD").Add<FakeGameHUD>();
    Screens().InstantiateMainScreens();
    // The menu and the HUD are both there, and the menu comes first. Closing it passes the key on
    // to the HUD, and with both closed the last press reaches neither.
    PressBack();
    EXPECT_EQ(hud.backPresses, 0);

    Screens().CloseMainMenu();
    PressBack();
    Screens().CloseHUD();
    PressBack();
    EXPECT_EQ(menu.backPresses, 1);
    EXPECT_EQ(hud.backPresses, 1);
}

TEST_F(ScreenManagementTest, TheBackKeyIsDeadWithoutTheTutorialOverlay) {
    // Has to be cleared before the main screens are made, since that is when the overlay is loaded
    // and its absence reported.
    FSUIManagementConfig::Current().tutorial = nullptr;
    ExpectError("Can't load Tutorial from asset bundle.");
    Screens().InstantiateMainScreens();
    PressBack();
    EXPECT_EQ(menu.backPresses, 0);
}

TEST_F(ScreenManagementTest, CoveredAndHiddenScreensStayStackedAndTheCloseCallbackSticks) {
    int exits = 0;
    const auto below = Show("A", {.onClose = Bind(this, [&] { ++exits; })});
    // Covering A runs its close callback for the first time, and hiding it further down for the
    // second. A stays in the list both times.
    Show("B", {.closePreviouseScreen = true});
    EXPECT_FALSE(IsShown(below));
    Close("B");
    EXPECT_TRUE(IsShown(below));

    Await(Screens().HideAsync("A"));
    EXPECT_FALSE(below->IsOpen());
    EXPECT_THAT(Screens().OpenScreens(), ElementsAre("A"));
    EXPECT_EQ(exits, 2);

    // A is hidden already, so closing everything does not count as another exit.
    Screens().CloseAllElement();
    EXPECT_EQ(exits, 2);
    // Shown without a callback, A still keeps the one from its first showing, so the next close
    // raises the count to 3.
    Show("A", {.showBlackScreen = false});
    EXPECT_FALSE(backdrop.ActiveSelf());
    Close("A");
    EXPECT_EQ(exits, 3);
}

TEST_F(ScreenManagementTest, TheBooksAreKeptWhateverTheHooksOfAScreenDo) {
    RegisterScreen<Quiet>("Quiet", [](Quiet&) {});
    RegisterScreen<Lingering>("Lingering", [](Lingering&) {});
    for (const std::string name : {"Quiet", "Lingering"}) {
        const bool lingers = name == "Lingering";
        int exits = 0;
        const auto screen = Show(name, {.onClose = Bind(this, [&] { ++exits; })});
        EXPECT_TRUE(screen->IsOpen()) << name;

        Show("B", {.closePreviouseScreen = true});
        // Half a second outlasts the 0.3 seconds these screens take to leave.
        RunFor(0.5);
        EXPECT_EQ(screen->IsOpen(), lingers) << name;
        // Quiet really closes when it is covered and counts 1, then 2 at its own close. Lingering
        // stays open below B and counts its own close alone.
        EXPECT_EQ(exits, lingers ? 0 : 1) << name;
        Close("B");
        RunFor(0.5);
        EXPECT_TRUE(screen->IsOpen()) << name;

        Close(name);
        RunFor(0.5);
        EXPECT_FALSE(screen->IsOpen()) << name;
        EXPECT_EQ(exits, lingers ? 1 : 2) << name;

        Show(name);
        // Closing everything shuts an open screen without running its close callback, so the count
        // stays as it was.
        Screens().CloseAllElement();
        EXPECT_FALSE(screen->IsOpen()) << name;
        EXPECT_EQ(exits, lingers ? 1 : 2) << name;
    }
}

TEST_F(ScreenManagementTest, TheBackKeyReachesNobodyWhileAScreenIsOnItsWayOut) {
    RegisterScreen<Quiet>("Quiet", [](Quiet&) {});
    Screens().InstantiateMainScreens();
    Show("Quiet");
    // Not awaited on purpose: the next key press has to fall into the 0.3 seconds of the way out.
    Screens().CloseAsync("Quiet");
    PressBack();
    RunFor(0.5);
    EXPECT_EQ(menu.backPresses, 0);
    PressBack();
    EXPECT_EQ(menu.backPresses, 1);

    Show("A");
    Show("Quiet");
    Happened();
    Screens().CloseAsync("Quiet");
    // The key is swallowed while Quiet leaves. If it went to the next screen in the list, A would
    // close as well.
    PressBack();
    RunFor(0.5);
    EXPECT_THAT(Screens().OpenScreens(), ElementsAre("A"));
    PressBack();
    RunFrames(2);
    EXPECT_THAT(Screens().OpenScreens(), ElementsAre());
    EXPECT_EQ(menu.backPresses, 1);
}

TEST_F(ScreenManagementTest, APopupsCloseButtonTakesTheBackKeyUnlessItIsDeadOrTheKeyIsKeptSilent) {
    RegisterScreen<Closable>("Closable", [](Closable& screen) {
        look::Popup(screen, {.onClose = Bind(screen, &Closable::Leave)}, look::Paragraph("Sure"));
    });
    RegisterScreen<Closable>("Silent", [](Closable& screen) {
        look::Popup(screen, {.onClose = Bind(screen, &Closable::Leave), .silentBackKey = true},
                    look::Paragraph("Sure"));
    });
    Screens().InstantiateMainScreens();
    for (const std::string name : {"Closable", "Silent"}) {
        const bool silent = name == "Silent";
        const auto popup = Await(Screens().ShowAsync<Closable>(name));
        RunFor(0.5);
        ASSERT_TRUE(ui::FindReachable(name + "/Close"));
        auto& closeButton = popup->GetNode().FindDeep("Close")->Require<ui::Button>();
        // With the button disabled the key does nothing, and it does not fall through to the menu
        // either.
        closeButton.SetInteractable(false);
        PressBack();
        RunFor(0.5);
        EXPECT_EQ(popup->closes, 0) << name;

        closeButton.SetInteractable(true);
        PressBack();
        RunFor(0.5);
        // The key runs the button's action once for Closable. Silent keeps it from the button, so
        // that popup stays in the list until everything is closed below.
        EXPECT_EQ(popup->closes, silent ? 0 : 1) << name;
        EXPECT_EQ(Screens().IsScreenInList(name), silent) << name;
        Screens().CloseAllElement();
    }
    EXPECT_EQ(menu.backPresses, 0);
}

TEST_F(ScreenManagementTest, ANameShownTwiceGetsACopyThatClosingDestroys) {
    const auto original = Show("A");
    const auto copy = Show("A");
    EXPECT_NE(copy, original);

    // The most recent of the two goes first. The copy is destroyed, so after a frame both
    // references to it read as empty.
    const auto closed = Close("A");
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(closed);
    EXPECT_EQ(Close("A"), original);
    // Once a copy was made, the original is not shown again after closing, unlike a screen that
    // was open just once.
    EXPECT_NE(Show("A"), original);
}

TEST_F(ScreenManagementTest, TheTopScreenSetsItsCanvassWeight) {
    for (auto [height, weight] : {std::pair{1920, 0.4f}, {2340, 0.6f}}) {
        world->SetScreenSize({1080, height});
        Show("A");
        Show("B");
        Close("B");
        // B has closed, so the weight is that of A again: 0.4 at 1080 by 1920 and 1 - 0.4 = 0.6 on
        // the taller display.
        EXPECT_FLOAT_EQ(screenCanvas.MatchWidthOrHeight(), weight) << height;
        Close("A");
        EXPECT_FLOAT_EQ(screenCanvas.MatchWidthOrHeight(), 0.4f);
    }

    EXPECT_EQ(Show("B", {.parent = CanvasParent::MainCanvas})->GetNode().Parent(), &mainCanvas.GetNode());
    // The display is still the tall one from the last round, so B's 0.9 becomes 1 - 0.9 = 0.1. The
    // main canvas goes back to 0 afterwards, where the screen canvas goes back to 0.4.
    EXPECT_FLOAT_EQ(mainCanvas.MatchWidthOrHeight(), 0.1f);
    Close("B");
    EXPECT_EQ(mainCanvas.MatchWidthOrHeight(), 0);
}

TEST_F(ScreenManagementTest, AScreenOnItsWayOutKeepsTapsFromItselfAndFromThoseBelow) {
    RegisterScreen<Offer>("Offer", [](Offer& screen) {
        look::Popup(screen, {}, look::Paragraph("Sure"),
                    look::Button(look::Primary, "Yes", Bind(screen, &Offer::Take)));
    });
    RegisterScreen<Counter>("Counter", [](Counter& screen) {
        // The tap area covers the screen, so a tap at the popup's button also lies on this one
        // once the popup is gone.
        look::Screen(screen, look::Space(1920).OnTap(Bind(screen, &Counter::Count)).Cover());
    });
    const auto below = Await(Screens().ShowAsync<Counter>("Counter"));
    auto offer = Await(Screens().ShowAsync<Offer>("Offer"));
    RunFor(0.5);
    // Measured once the popup has settled, and used again after it has gone to hit the same spot
    // on the screen below.
    const Vec2 yes = ui::FindReachable("Offer/Yes").value().point;

    TapAt(yes);
    // Falls into the way out. The leaving popup neither acts on the tap nor lets it through to the
    // counter.
    TapAt(yes);
    EXPECT_TRUE(offer->GetNode().ActiveSelf());
    EXPECT_EQ(offer->taken, 1);
    EXPECT_EQ(below->taps, 0);

    RunFor(0.5);
    EXPECT_FALSE(offer->GetNode().ActiveSelf());
    TapAt(yes);
    EXPECT_EQ(below->taps, 1);

    offer = Await(Screens().ShowAsync<Offer>("Offer"));
    RunFor(0.5);
    TapAt(yes);
    EXPECT_EQ(offer->taken, 2);
}

TEST_F(ScreenManagementTest, AScreenClosesItselfOnceAndTakesNoTapsUntilItIsShownAgain) {
    RegisterScreen<Leaver>("Leaver", [](Leaver& screen) {
        look::Popup(screen, {}, look::Paragraph("Sure"),
                    look::Button(look::Primary, "Yes", Bind(screen, &Leaver::Leave)));
    });
    int exits = 0;
    Show("A");
    Happened();
    const auto leaver = Await(Screens().ShowAsync<Leaver>("Leaver", {.onClose = Bind(this, [&] { ++exits; })}));
    RunFor(0.5);
    const Vec2 yes = ui::FindReachable("Leaver/Yes").value().point;

    const Task<bool> first = leaver->Close();
    // The first close is still playing its way out, so this one is refused at once with false
    // instead of waiting.
    const Task<bool> second = leaver->Close();
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Result());
    TapAt(yes);
    // The popup is still listed while OnClosing plays, but its button no longer reacts.
    EXPECT_THAT(Screens().OpenScreens(), ElementsAre("A", "Leaver"));
    EXPECT_TRUE(Await(first));
    // The text joins two entries: "+A", as A is entered again, and "then" with the name of the
    // screen now on top, A.
    EXPECT_EQ(Happened(), "+AthenA");
    EXPECT_EQ(leaver->taps, 0);
    EXPECT_EQ(leaver->closings, 1);
    EXPECT_EQ(exits, 1);

    Show("Leaver");
    RunFor(0.5);
    TapAt(yes);
    // Being shown again made the button work once more, but a second tap during the way out is
    // ignored as before.
    TapAt(yes);
    RunFor(0.5);
    EXPECT_EQ(leaver->taps, 1);
    EXPECT_EQ(leaver->closings, 2);
    EXPECT_THAT(Screens().OpenScreens(), ElementsAre("A"));
    EXPECT_FALSE(Logged("element can't be find."));
}

TEST_F(ScreenManagementTest, BadNamesChangeNothing) {
    ExpectError("name arguments is null or empty");
    // An empty name is logged and gives nothing, whereas an unregistered name throws. Closing or
    // hiding a known screen that is not open is logged and gives nothing.
    EXPECT_FALSE(Show(""));
    EXPECT_THROW(Show("Nowhere"), std::invalid_argument);
    EXPECT_FALSE(Close("A"));
    EXPECT_FALSE(Await(Screens().HideAsync("B")));
    EXPECT_TRUE(Logged("A element can't be find."));
    EXPECT_FALSE(Screens().IsAnyScreenOpen());
    EXPECT_FALSE(backdrop.ActiveSelf());
}

TEST_F(ScreenManagementTest, ARefreshReplacesEveryScreenAndLocksInputUntilItIsDone) {
    Screens().InstantiateMainScreens();
    const auto screen = Show("A");
    Screens().RefreshProgressPreparation();
    EXPECT_FALSE(IsShown(screen));
    EXPECT_THAT(Screens().OpenScreens(), ElementsAre("RefreshScreen"));
    EXPECT_FALSE(Screens().InputState());

    Screens().RefreshProgressDone();
    EXPECT_TRUE(Screens().InputState());
    // The press reaches the menu, so the refresh left no screen open and the input is unlocked
    // again.
    PressBack();
    EXPECT_EQ(menu.backPresses, 1);
    // There is no "-A": the refresh takes screens away without running their exit.
    EXPECT_EQ(Happened(), "+A");
}

TEST_F(ScreenManagementTest, CreatingScreensInAdvanceGetsPastThoseThatExist) {
    Show("A");
    // The work is spread over calls, and false means that it has to be called again. A exists
    // already and must not be built a second time, so the three registered screens end as three
    // elements.
    EXPECT_FALSE(Screens().CreateScreens());
    EXPECT_FALSE(Screens().CreateScreens());
    EXPECT_TRUE(Screens().CreateScreens());
    EXPECT_EQ(screenCanvas.GetNode().GetAllInChildren<FUIElement>().size(), 3u);
}

}  // namespace
}  // namespace yumbo
