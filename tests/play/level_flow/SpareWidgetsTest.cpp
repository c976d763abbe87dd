// The popups and widgets that no flow opens, driven as their caller would.
#include "LevelFlowTest.h"
#include "engine/ui/NameScope.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/hud/overlays/PowerUpShadow.h"
#include "gameflow/popups/loss/RetryQuitScreen.h"
#include "gameflow/popups/start/StartPlayScreen.h"
#include "gameflow/popups/win/InviteScreen.h"

namespace yumbo {
namespace {

class SpareWidgetsTest : public LevelFlowTest {
protected:
    void SetUp() override { LaunchAt(kLevel, Board(9)); }

    // The text is appended rather than assigned, so a callback that runs twice leaves "QuitQuit"
    // and fails the comparison.
    Callback<> Note(std::string what) {
        return Unowned([this, what] { ran += what; });
    }

    // Builds the widget under the screen canvas in a name scope called "Spare", which is why the
    // taps below address its parts as "Spare/...".
    template <class T>
    static T& Make() {
        return look::Build(Screens().ScreenCanvasRect(), Widget<T>("Spare").template With<ui::NameScope>())
            .template Require<T>();
    }

    std::string ran;
};

TEST_F(SpareWidgetsTest, TheSparePopupsRunTheActionOfTheButtonPressed) {
    for (const std::string button : {"TryAgain", "Quit", ""}) {
        const auto dialog = Screens().ShowAsync<RetryQuitScreen>(RetryQuitScreen::NAME_SCREEN).Result();
        dialog->Init("", button, "", "", Note("TryAgain"), Note("Quit"));
        // With a button named, that button is pressed; otherwise the Back key closes the dialog,
        // and neither callback may have run.
        button.empty() ? game->Press(Key::Back) : TapAndSettle("RetryQuitScreen/" + button);
        game->Wait(0.5);
        // The exchange also empties the record, so one round's action can't be taken for the next
        // one's.
        EXPECT_EQ(std::exchange(ran, ""), button);
        EXPECT_EQ(TopScreen(), "");
    }

    Screens().ShowAsync(StartPlayScreen::ScreenName);
    TapAndSettle("StartPlayScreen/Bomb");
    game->Tap("StartPlayScreen/Play");
    game->Wait(0.5);
    Screens().CloseAllElement();
    WaitForBoard();
    EXPECT_EQ(Profile().BoostCount(EBoostType::Bomb), 2);
}

TEST_F(SpareWidgetsTest, TheInviteBarComesEveryThirdLevelAndTheShadowAfterItsDelay) {
    auto& bar = Make<InviteScreen>();
    bar.Initialization();
    // 15 divides by three just as 18 does, yet the bar must stay hidden there, so divisibility
    // alone doesn't bring it up. The level that shows it comes last, because the tap after the
    // loop needs the bar on screen.
    for (const auto& [level, isShown] : {std::pair{15, false}, {19, false}, {18, true}}) {
        bar.ShowScreen(level);
        game->Wait(0.5);
        EXPECT_EQ(game->CanTap("Spare/InviteBarButton"), isShown) << level;
    }
    game->Tap("Spare/InviteBarButton");
    EXPECT_TRUE(Logged("Opening https://store.example/yumbo"));

    Make<PowerUpShadow>().ShowPowerUpShadow(Note("shadow"), Sprite("ui/star"), {0, 0}, 1);
    // 0.8 is still short of the delay of 1 given above, so the shadow must not take a tap yet.
    game->Wait(0.8);
    EXPECT_FALSE(game->CanTap("Spare/PowerUpShadow"));
    TapAndSettle("Spare/PowerUpShadow");
    EXPECT_EQ(ran, "shadow");
}

}  // namespace
}  // namespace yumbo
