/*
 * Walks through the settings and the screens behind them, and checks what they change, what
 * outlasts a restart or a kill, and which screens stay open. SetUp leaves the settings open, so a
 * test that needs the main menu or a level goes back first. Press works on whichever screen is on
 * top, which makes the order of the presses part of each test. Results are read from the services,
 * the visible texts and the list of open screens.
 */
#include <algorithm>
#include <functional>

#include "SettingsFixture.h"
#include "engine/core/Device.h"
#include "engine/core/World.h"
#include "engine/ui/Inspect.h"
#include "gameflow/api/IAudioManager.h"
#include "player/api/ILocalizeDetect.h"
#include "services/api/IEasySocialLogin.h"

namespace yumbo {
namespace {

using Screens = std::vector<std::string>;

class SettingsTest : public SettingsFixture {
protected:
    void SetUp() override {
        Launch({.level = 21});
        Press("Settings");
    }

    static IAudioManager& Audio() { return Service<IAudioManager>(); }
    // Relies on the backdrop being the first child of the canvas.
    static bool IsBackdropShown() { return Node::FindWithTag("ScreenCanvas")->Child(0).ActiveSelf(); }

    // Drags the list until the row can be tapped, ten times at most. The drags go one way only, so
    // a row already scrolled past is not reached; tests that choose several languages in one visit
    // depend on that order.
    void ChooseLanguage(LanguageType language) {
        const std::string row = "SelectLanguageScreen/" + std::string(EnumName(language));
        for (int drags = 0; drags < 10 && !game->CanTap(row); ++drags) {
            game->Drag({270, 600}, {270, 450});
            game->Wait(1);
        }
        TapAndSettle(row);
    }

    // Fills the form but does not send it. The message has spaces at both ends, while the tests
    // look for it without them.
    void WriteToSupport() {
        Press("Support");
        Fill("Email", "ada@example.org");
        Fill("Message", "  My cubes are stuck  ");
    }
};

TEST_F(SettingsTest, EachBackKeyClosesOneScreenAndTheBackdropLeavesWithTheLast) {
    Press("Language");
    EXPECT_EQ(game->OpenScreens(), (Screens{kSettings, "SelectLanguageScreen"}));
    Back();
    EXPECT_EQ(game->OpenScreens(), Screens{kSettings});
    EXPECT_TRUE(IsBackdropShown());
    Back();
    EXPECT_EQ(game->OpenScreens(), Screens{});
    EXPECT_FALSE(IsBackdropShown());
}

TEST_F(SettingsTest, WithNothingOpenTheBackKeyOffersToLeaveTheLevelOrTheGame) {
    // Closes the settings that SetUp opened, so that the next back key finds nothing open.
    Back();
    game->StartText(kOneTapLevel);
    Back();
    EXPECT_EQ(TopScreen(), "QuitGameUIScreen");
    game->Restart();
    game->ReachHome();

    Back();
    Press("QuitAppStay");
    EXPECT_EQ(TopScreen(), "");
    EXPECT_FALSE(World::Current().IsQuitRequested());
    Back();
    // A plain tap, since the 0.8 that Press waits afterwards would hide a quit slower than the 0.3
    // allowed here.
    game->Tap("QuitMainMenuScreen/Quit");
    game->WaitUntil([] { return World::Current().IsQuitRequested(); }, "the quit", 0.3);
}

TEST_F(SettingsTest, TheMuteSwitchesOutlastARestart) {
    Press("Music");
    game->Restart();
    game->ReachHome();
    Press("Settings");
    const auto& audio = Service<IAudioManager>();
    EXPECT_FALSE(audio.MusicEnableState());
    EXPECT_TRUE(audio.SFXEnableState());
    // Each button flips its own switch: music, muted before the restart, comes on again, and sound
    // goes off.
    Press("Music");
    Press("Sound");
    EXPECT_TRUE(audio.MusicEnableState());
    EXPECT_FALSE(audio.SFXEnableState());
}

// A choice is kept as it is made: a kill straight after it, with no quit to save on, loses none, on the home page's
// settings or on a level's options.
TEST_F(SettingsTest, EachChoiceOutlastsAKillRightAfterIt) {
    // isKept is asked twice, right after make and again after the kill; name tells the failing
    // case apart.
    struct Choice {
        const char* name;
        std::function<void()> make;
        std::function<bool()> isKept;
    };
    // Closes the settings first, then ends on a bare tap with no wait, so that the kill follows
    // the choice at once.
    const auto inLevel = [this](const char* toggle) {
        Back();
        game->StartText(kOneTapLevel);
        TapAndSettle("GameHUD/Options");
        game->Tap(std::string("GameHUD/") + toggle);
    };
    const Choice choices[] = {
        {"language",
         [this] {
             Press("Language");
             ChooseLanguage(LanguageType::German);
         },
         [] { return Service<ILocalizeDetect>().CurrentLanguage() == LanguageType::German; }},
        {"music", [this] { game->Tap(std::string(kSettings) + "/Music"); }, [] { return !Audio().MusicEnableState(); }},
        {"sound", [this] { game->Tap(std::string(kSettings) + "/Sound"); }, [] { return !Audio().SFXEnableState(); }},
        {"music in a level", [&] { inLevel("Music"); }, [] { return !Audio().MusicEnableState(); }},
        {"sound in a level", [&] { inLevel("Sound"); }, [] { return !Audio().SFXEnableState(); }},
    };
    for (const auto& [name, make, isKept] : choices) {
        // The buttons toggle, so each case must begin with music and sound on; over a mute left by
        // an earlier case, the tap would switch it back on.
        Launch({.level = 21});
        Press("Settings");
        make();
        // Stops here if the choice was never made, so that a failure after the kill can only mean
        // that it was lost.
        ASSERT_TRUE(isKept()) << name;
        game->Restart(Driver::Exit::Kill);
        game->ReachHome();
        EXPECT_TRUE(isKept()) << name;
    }
}

TEST_F(SettingsTest, FarsiChangesTextsDigitsAndDirectionAtOnceAndOutlastsARestart) {
    Press("Language");
    const std::string arabic = Shaped("العربية");
    // Makes sure that shaping alters the word; if it did not, the checks for shaped text would
    // pass on raw letters too.
    EXPECT_NE(arabic, "العربية");
    EXPECT_TRUE(Shows(arabic));

    ChooseLanguage(LanguageType::Frsi);
    EXPECT_TRUE(Shows("٢١"));
    EXPECT_FALSE(Shows("21"));
    const std::string playButton = "٢١  " + Shaped("مرحله");
    EXPECT_TRUE(Shows(playButton));
    EXPECT_TRUE(Shows(Shaped("زبان")));
    EXPECT_FALSE(Shows("Language"));
    Back();
    const auto xOf = [](const char* widget) { return ui::FindReachable(widget)->point.x; };
    // The sign of a mirrored layout: Music lies to the right of Language.
    EXPECT_GT(xOf("SettingMainMenuScreen/Music"), xOf("SettingMainMenuScreen/Language"));

    game->Restart();
    game->ReachHome();
    EXPECT_EQ(Service<ILocalizeDetect>().CurrentLanguage(), LanguageType::Frsi);
    EXPECT_TRUE(Shows(playButton));
    Press("Settings");
    Press("Language");
    // The list names each of these languages in its own script, whatever language is current.
    EXPECT_TRUE(Shows(arabic));
    EXPECT_TRUE(Shows("English"));
}

TEST_F(SettingsTest, EveryLanguageCanBeChosenWithoutAMissingGlyph) {
    Press("Language");
    for (const LanguageType language : kAllLanguages) {
        ChooseLanguage(language);
        EXPECT_EQ(Service<ILocalizeDetect>().CurrentLanguage(), language);
        // Checked after each choice, while the texts of that language are on screen.
        EXPECT_EQ(ui::LabelProblems(), std::vector<std::string>{}) << EnumName(language);
    }
}

TEST_F(SettingsTest, ACancelledSocialLoginCanBeTriedAgainAndThenOffersToLogOut) {
    Press("Social");
    Press("Close");
    EXPECT_FALSE(ShowsText("Logout"));
    Press("Social");
    Press("TestLoginAccept");
    EXPECT_TRUE(ShowsText("Logout"));
    // The same button now logs out, as the login was accepted.
    Press("Social");
    EXPECT_FALSE(Service<IEasySocialLogin>().IsLoggedIn());
    EXPECT_FALSE(ShowsText("Logout"));
}

TEST_F(SettingsTest, ThePrivacyScreenOpensBothPagesAndLeadsBackOnlyByItsButton) {
    Press("Privacy");
    Press("PrivacyPolicy");
    Press("TermsOfService");
    EXPECT_TRUE(Logged("Opening https://example.org/yumbo/privacy"));
    EXPECT_TRUE(Logged("Opening https://example.org/yumbo/terms"));
    // The back key must leave this screen open; only Close returns to the settings.
    Back();
    EXPECT_EQ(game->OpenScreens(), (Screens{kSettings, "PrivacySettingsScreen"}));
    Press("Close");
    EXPECT_EQ(game->OpenScreens(), Screens{kSettings});
    Press("Privacy");
    EXPECT_TRUE(game->CanTap("PrivacySettingsScreen/Close"));
}

TEST_F(SettingsTest, AMessageToSupportIsKeptWhileOfflineAndCanBeSentAgain) {
    WriteToSupport();
    // Fails one request only, so the first send is refused and the second, with the text still in
    // the form, goes through.
    ServerChoice::Controls().Fail("Support", HttpStatusCode::ServiceUnavailable, 1);
    Press("SupportSend");
    EXPECT_TRUE(ShowsText("IThinkYouHaveNoInternet"));
    EXPECT_TRUE(Shows("My cubes are stuck"));
    Press("SupportSend");
    EXPECT_TRUE(ShowsText("MessageReceive"));
    EXPECT_EQ(game->OpenScreens(), Screens{});
}

TEST_F(SettingsTest, TheSupportBoxTakesEnterAsALineBreakAndAPasteUpToItsLimit) {
    Press("Support");
    game->Tap("SupportScreen/Email");
    game->Type("ada@example.org");
    game->Press(Key::Tab);
    game->Type("My cubes");
    game->Press(Key::Enter);
    game->Type("are stuck");
    EXPECT_TRUE(Shows("My cubes\nare stuck"));
    // Enter in the message must not send the form, so the support screen is still on top.
    EXPECT_EQ(TopScreen(), "SupportScreen");

    game->Press(Key::SelectAll);
    Device::SetClipboard(std::string(3000, 'q'));
    game->Press(Key::Paste);
    // The pair pins the limit from both sides: of 3000 pasted letters 1000 stay, and not one more.
    EXPECT_TRUE(Shows(std::string(1000, 'q')));
    EXPECT_FALSE(Shows(std::string(1001, 'q')));
    Press("SupportSend");
    EXPECT_TRUE(ShowsText("MessageReceive"));
}

TEST_F(SettingsTest, LeavingSupportEmptiesItAndOpensTheSettingsOnce) {
    WriteToSupport();
    Press("Close");
    Press("Support");
    EXPECT_FALSE(Shows("My cubes are stuck"));
    // Two back keys with no wait between them: the second arrives while the first may still be
    // closing the screen, and the settings must not open twice.
    game->Press(Key::Back);
    Back();
    EXPECT_EQ(std::ranges::count(game->OpenScreens(), kSettings), 1);
}

}  // namespace
}  // namespace yumbo
