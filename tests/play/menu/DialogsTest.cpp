/*
 * Opens the popups that report back through callbacks and checks which of them run for each button
 * and for the back key. A test hands a screen callbacks that each append a word to one shared
 * string, then answers the screen and compares what was gathered. The string keeps order and
 * repeats, so "Adaclosed" shows that the text was submitted first and that the close action ran
 * exactly once after it.
 */
#include "framework/screens/IUIManagement.h"
#include "menu/api/Dialogs.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

class DialogsTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // Waits for the screen to be shown, then half a second more so that it can take input. The
    // reference is for use while the screen is open.
    template <class Screen>
    Screen& Open() {
        const Ref<Screen> screen = Screens().ShowAsync<Screen>(Screen::ScreenName).Result();
        game->Wait(0.5);
        return *screen;
    }
    // The word is copied into the callback, but the test is held by pointer and has to outlive it.
    Callback<> Note(std::string what) {
        return Unowned([this, what] { ran += what; });
    }
    // Taps a button, or presses the back key, and gives the actions that ran.
    std::string Answer(const std::string& button) {
        if (button == "back") {
            game->Press(Key::Back);
        } else {
            game->Tap(TopScreen() + "/" + button);
        }
        game->Wait(0.5);
        // Emptying the string makes each answer report only its own actions: "second" and then
        // "first", not "secondfirst".
        return std::exchange(ran, "");
    }

    std::string ran;
};

TEST_F(DialogsTest, StackedMessagesEachRunTheirOwnAction) {
    Open<IDialogScreen>().Init("Title", "First", "OK", Note("first"));
    // Opened over the first message, which must keep its own action and text until this one is
    // gone.
    Open<IDialogScreen>().Init("Title", "Second", "OK", Note("second"));
    EXPECT_EQ(Answer("back"), "second");
    EXPECT_EQ(Answer("Continue"), "first");
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(DialogsTest, TheBackKeyAnswersNeitherYesNorNo) {
    // Close counts as a no, while the back key closes the popup and runs neither action.
    for (const auto& [button, action] : {std::pair{"Yes", "yes"}, {"No", "no"}, {"Close", "no"}, {"back", ""}}) {
        Open<IMessageYesNoScreen>().Init("Title", "Sure?", "Yes", "No", Note("yes"), Note("no"));
        EXPECT_EQ(Answer(button), action);
        EXPECT_EQ(TopScreen(), "");
    }
    for (const auto& [button, action] : {std::pair{"Continue", "yes"}, {"Close", "no"}, {"back", ""}}) {
        Open<IInternetConnectionScreen>().Init(false, Note("yes"), Note("no"));
        EXPECT_EQ(Answer(button), action);
        EXPECT_EQ(TopScreen(), "");
    }
}

TEST_F(DialogsTest, TheInputStaysOpenUntilItsTextIsTakenAndRunsItsCloseActionOnceAsItCloses) {
    const auto fill = [&] {
        Open<IInputPopupScreen>().Setup(
            "Title", "Name?", Unowned([this](std::string text, IInputPopupScreen::Answer answer) {
                ran += text;
                // The answer decides whether the popup closes: false for "Bo" keeps it open, true
                // for "Ada" lets it go.
                answer(text == "Ada");
            }),
            [](const std::string& text) { return !text.empty(); }, Note("closed"));
    };
    fill();
    EXPECT_EQ(Answer("Submit"), "") << "a text the check refuses";
    game->Tap("InputPopupScreen/Input");
    game->Type("Bo");
    EXPECT_EQ(Answer("Submit"), "Bo") << "a text the submit action refuses";
    EXPECT_EQ(TopScreen(), "InputPopupScreen");
    game->Tap("InputPopupScreen/Input");
    // The field still holds "Bo". Without selecting it, typing would add to it, and "BoAda" would
    // be refused.
    game->Press(Key::SelectAll);
    game->Type("Ada");
    EXPECT_EQ(Answer("Submit"), "Adaclosed");
    EXPECT_EQ(TopScreen(), "");

    for (const char* leave : {"Close", "back"}) {
        fill();
        EXPECT_EQ(Answer("Submit"), "");
        EXPECT_EQ(Answer(leave), "closed") << leave;
        EXPECT_EQ(TopScreen(), "");
    }
}

TEST_F(DialogsTest, TheBusyOverlayHoldsAllInputUnlessToldOtherwise) {
    IWaitScreen& overlay = Open<IWaitScreen>();
    Answer("back");
    EXPECT_EQ(TopScreen(), "WaitScreen");
    EXPECT_THAT(game->Buttons(), testing::IsEmpty());
    // The overlay is still open after the first back key, so the reference is good; from here on
    // the back key may close it.
    overlay.Init(true);
    Answer("back");
    EXPECT_EQ(TopScreen(), "");
}

}  // namespace
}  // namespace yumbo
