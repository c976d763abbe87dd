/*
 * Takes an account through registration, log-in, log-out, password reset, ban and forced update,
 * as the forms show them. The fixture's helpers are steps that build on one another: some start
 * from the home menu, others need a form already open, so a test must call them in a fitting
 * order. The tests then compare the profile on the device, the server's copy of it and the texts
 * on screen. Failures are ordered from the server beforehand, and a notice is given time to leave
 * before the next one is looked for.
 */
#include <fmt/format.h>

#include "SettingsFixture.h"
#include "board/data/LevelText.h"
#include "engine/core/Device.h"
#include "engine/core/World.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "online/api/AccountRecords.h"
#include "online/transport/HttpClient.h"

namespace yumbo {
namespace {

constexpr const char* kEmail = "ada@example.org";
// Long enough for the forms and without a colon, which they refuse; "raspberry" in the tests is
// just as acceptable in form and merely wrong.
constexpr const char* kPassword = "marmalade7";

class AccountTest : public SettingsFixture {
protected:
    // Where this ends depends on the player: on the log-in form without an account, on the log-out
    // question with one.
    void OpenAccount() {
        Press("Settings");
        Press("Account");
    }
    // Needs the registration form open, and does not wait for the answer, so that a test can look
    // at a refusal.
    void SubmitRegistration(const std::string& repeatedPassword = kPassword) {
        Fill("Email", kEmail);
        Fill("Password", kPassword);
        Fill("RepeatPassword", repeatedPassword);
        Press("Register");
    }
    // The first press of Register opens the form from the log-in screen, and the one in
    // SubmitRegistration sends it. After Continue no screen is left open.
    void Register() {
        OpenAccount();
        Press("Register");
        SubmitRegistration();
        WaitForScreen("DialogScreen");
        Press("Continue");
    }
    // Leaves the answer to the caller, who waits for the overlay or for a notice.
    void SubmitLogin(const std::string& email, const std::string& password) {
        Fill("Email", email);
        Fill("Password", password);
        game->Tap("LoginScreen/Login");
    }
    // Gives the seconds for which the overlay stayed.
    double WaitOutRefresh() {
        WaitForScreen("RefreshScreen");
        const DateTime shown = DateTime::UtcNow();
        WaitForScreen("");
        // Taken before the walk home, which is not part of the overlay's time.
        const double seconds = (DateTime::UtcNow() - shown).TotalSeconds();
        game->ReachHome();
        return seconds;
    }
    void LogOut() {
        OpenAccount();
        game->Tap("MessageYesNoScreen/Yes");
        WaitOutRefresh();
    }
    // Another device gives the password, then logs out, which ends this device's credential and session as well.
    static void LogOutElsewhere() {
        const std::string server = Device::ServerAddress();
        // The log-in comes first because the log-out address needs the session token and the
        // player id that it returns. %40 stands for the @ in kEmail, so both paths must change
        // with that constant.
        const auto cookie =
            FromJsonText<AuthenticationResult>(
                Exchange({server + "Authenticate/LoginAuthentication/1.0/ada%40example.org", {{"Pass", kPassword}}})
                    .body)
                .playerCookie;
        const std::string logout =
            fmt::format("Authenticate/Logout/1.0/{}/{}/ada%40example.org", cookie.sessionToken, cookie.playerId);
        ASSERT_EQ(Exchange({server + logout, {{"Pass", kPassword}}}).status, 200);
    }
    void WinLevel(int level) {
        // Puts OneTapLevel in place of the level's own data, so the win does not depend on how
        // that level is built. This has to happen before the level is opened.
        Assets::Add("leveldata", fmt::format("Level{}", level),
                    ParseLevel(OneTapLevel(), fmt::format("Level{}", level)));
        Press("Play");
        Press("Play");
        game->WaitUntil([&] { return game->IsInLevel(); }, "the level");
        game->Settle();
        ASSERT_TRUE(game->Bot().won);
        TapAndSettle("LevelCompletedScreen/Continue");
        game->ReachHome();
    }
};

TEST_F(AccountTest, ProgressLeavesWithALogoutAndReturnsWithALogin) {
    Launch({.level = 40});
    // Registration pays 100 coins, so the expected sum is fixed before it.
    const uint32_t coins = Profile().CoinCount() + 100;
    Register();
    EXPECT_EQ(Profile().CoinCount(), coins);
    EXPECT_EQ(TopScreen(), "");

    LogOut();
    // The device goes on as a new player; level 40 is now kept by the server.
    EXPECT_EQ(Profile().GetCurrentLevel(), 1);
    EXPECT_FALSE(Profile().HasLoginInfo());

    OpenAccount();
    SubmitLogin(kEmail, kPassword);
    EXPECT_FALSE(Shows(kPassword));
    // The overlay stays for about a second even when the answer is quick; 0.95 leaves a little
    // room in the measurement.
    EXPECT_GE(WaitOutRefresh(), 0.95);
    EXPECT_EQ(Profile().GetCurrentLevel(), 40);
    EXPECT_EQ(Profile().CoinCount(), coins);
    EXPECT_TRUE(Shows(std::to_string(coins)));
    EXPECT_TRUE(Shows("40"));
    EXPECT_FALSE(Logged(kPassword));

    Assets::Add("leveldata", "Level40", ParseLevel(OneTapLevel(), "Level40"));
    Press("Play");
    Press("Play");
    game->WaitUntil([&] { return game->IsInLevel(); }, "the level");
    game->Settle();
    EXPECT_TRUE(game->Bot().won);
}

TEST_F(AccountTest, ACredentialEndedElsewhereAsksForThePasswordAndLosesNothing) {
    Launch({.level = 40});
    Register();
    game->Wait(40);
    const int64_t playerId = Profile().PlayerId();
    LogOutElsewhere();

    // Meanwhile, on this device: a level won while its session is refused, then a new start.
    WinLevel(40);
    // The win counts on the device though the server refuses the session.
    EXPECT_EQ(Profile().GetCurrentLevel(), 41);
    const uint32_t coins = Profile().CoinCount();
    game->Restart();
    WaitForScreen("LoginScreen");
    game->Wait(1);
    // The address is filled in already, so the password alone is typed below.
    EXPECT_TRUE(Shows(kEmail));
    EXPECT_EQ(Profile().GetCurrentLevel(), 41);
    EXPECT_EQ(Profile().PlayerId(), playerId);

    Fill("Password", kPassword);
    game->Tap("LoginScreen/Login");
    WaitOutRefresh();
    EXPECT_TRUE(Profile().HasLoginInfo());
    EXPECT_EQ(Profile().PlayerId(), playerId);
    EXPECT_EQ(Profile().GetCurrentLevel(), 41);
    EXPECT_EQ(Profile().CoinCount(), coins);
    // Time for the upload of what was won before the password was given: the log-in must not bring
    // back the older level 40 from the server.
    game->Wait(20);
    EXPECT_EQ(ServerChoice::Controls().CopyOf(playerId).levelIndex, 41);
    EXPECT_EQ(ServerChoice::Controls().CopyOf(playerId).coinCount, static_cast<int>(coins));
}

TEST_F(AccountTest, AWonLevelAppearsOnASecondDevice) {
    Launch({.level = 13});
    game->StartText(OneTapLevel());
    ASSERT_TRUE(game->Bot().won);
    TapAndSettle("LevelCompletedScreen/Continue");
    game->ReachHome();
    // The win reaches the server before there is an account, and registering afterwards must keep
    // it.
    EXPECT_EQ(ServerChoice::Controls().CopyOf(Profile().PlayerId()).levelIndex, 14);
    Register();
    game->Wait(40);
    const uint32_t coins = Profile().CoinCount();

    // The second device has nothing of the first but its server.
    const TemporaryFolder secondDevice;
    // Without the recursive option, copy takes the files directly in the folder and no subfolders.
    // The path is asked for while the first game still runs.
    std::filesystem::copy(Device::DataFolder() / "server", secondDevice.Path() / "server");
    game.reset();
    Launch({.data = secondDevice.Path()});
    OpenAccount();
    SubmitLogin(kEmail, kPassword);
    WaitOutRefresh();
    EXPECT_EQ(Profile().GetCurrentLevel(), 14);
    EXPECT_EQ(Profile().CoinCount(), coins);
    game.reset();
}

TEST_F(AccountTest, ALogoutWhoseUploadFailsKeepsTheAccount) {
    Launch({.level = 40});
    // No count is given, so the upload goes on failing until StopFailing is called.
    ServerChoice::Controls().Fail("GameData/SyncGameData", HttpStatusCode::InternalServerError);
    Register();
    OpenAccount();
    Press("Yes");
    EXPECT_TRUE(ShowsText("ThereWasProblemRepeat"));
    // Without the upload a log-out would lose progress, so it is given up and the player is back
    // in the settings.
    EXPECT_EQ(TopScreen(), kSettings);
    EXPECT_TRUE(Profile().HasLoginInfo());

    ServerChoice::Controls().StopFailing();
    Press("Close");
    LogOut();
    EXPECT_EQ(Profile().GetCurrentLevel(), 1);
}

TEST_F(AccountTest, EachRefusalHasItsOwnNotice) {
    Launch({.level = 13});
    Register();
    LogOut();
    OpenAccount();

    struct Case {
        const char* email;
        const char* password;
        const char* notice;
    };
    // In turn: nothing typed, an unknown address, a wrong password of fitting length, and one of 5
    // characters, which is too short.
    for (const auto [email, password, notice] : {Case{"", "", "EmptyFields"},
                                                 {"bob@example.org", kPassword, "NotFountEmail"},
                                                 {kEmail, "raspberry", "InvalidEmailPassword"},
                                                 {kEmail, "short", "PassTheLengthOfPassword"}}) {
        SubmitLogin(email, password);
        game->Wait(0.6);
        EXPECT_TRUE(ShowsText(notice)) << notice;
        EXPECT_EQ(TopScreen(), "LoginScreen");
        game->Wait(4);
    }

    Press("Register");
    const uint32_t coins = Profile().CoinCount();
    SubmitRegistration();
    EXPECT_TRUE(ShowsText("ThisEmailHasAlreadyBeenRegistered"));
    SubmitRegistration("raspberry");
    EXPECT_TRUE(ShowsText("RepeatIncorrectCode"));
    // Neither refused registration pays the 100 coins.
    EXPECT_EQ(Profile().CoinCount(), coins);

    Press("Close");
    Fill("Email", kEmail);
    Press("ForgotPassword");
    Press("Yes");
    EXPECT_TRUE(ShowsText("WeHaveSentPassword"));
    Press("Continue");
    EXPECT_EQ(TopScreen(), "");
}

// A log-in, a password reset or a sign-up that fails says what its code means: the address or the password that the
// server refused, no server for a 404 (a time-out reaches the form as one), no internet for a 503, and to try again for
// any other code, the server's own refusals of too many tries among them. Exactly one notice shows each time.
TEST_F(AccountTest, AFailedAccountRequestSaysWhatItsCodeMeans) {
    using enum HttpStatusCode;
    constexpr const char* kNoServer = "Serverisdisconnected";
    constexpr const char* kNoInternet = "IThinkYouHaveNoInternet";
    constexpr const char* kTryAgain = "ThereWasProblemRepeat";
    struct Case {
        HttpStatusCode status;
        const char* logIn;  // and the password reset
        const char* signUp;
    };
    // 204 and 208 are success codes in HTTP, yet here they carry refusals: 204 an unknown address
    // at the log-in, 208 a taken one at the sign-up. At the other form the same code is merely a
    // reason to try again.
    constexpr Case kCases[] = {{NoContent, "NotFountEmail", kTryAgain},
                               {AlreadyReported, kTryAgain, "ThisEmailHasAlreadyBeenRegistered"},
                               {Unauthorized, "InvalidEmailPassword", kTryAgain},
                               {NotFound, kNoServer, kNoServer},
                               {ServiceUnavailable, kNoInternet, kNoInternet},
                               {NotAcceptable, kTryAgain, kTryAgain},
                               {RequestTimeout, kTryAgain, kTryAgain},
                               {ExpectationFailed, kTryAgain, kTryAgain},
                               {TooManyRequests, kTryAgain, kTryAgain}};
    // Collects whichever of the six notices are in sight, so that a second one beside the expected
    // one fails the check too.
    const auto shownNotices = [] {
        std::vector<std::string> shown;
        for (const char* key : {"NotFountEmail", "InvalidEmailPassword", "ThisEmailHasAlreadyBeenRegistered", kNoServer,
                                kNoInternet, kTryAgain}) {
            if (ShowsText(key)) shown.emplace_back(key);
        }
        return shown;
    };
    const auto expectNotice = [&](const char* form, const Case& failure, const char* notice) {
        game->Wait(0.6);
        EXPECT_THAT(shownNotices(), testing::ElementsAre(notice)) << form << " " << static_cast<int>(failure.status);
        // Lets the notice leave, since one still in sight would be counted in the next case as
        // well.
        game->Wait(3.5);
    };

    Launch({.level = 13});
    OpenAccount();
    Press("Register");
    for (const Case& failure : kCases) {
        // The 1 makes a single request fail. After the loop the failures are used up, which is why
        // the same registration then goes through.
        ServerChoice::Controls().Fail("Authenticate/Signin", failure.status, 1);
        SubmitRegistration();
        expectNotice("sign-up", failure, failure.signUp);
        EXPECT_EQ(TopScreen(), "RegisterationScreen");
    }
    SubmitRegistration();
    WaitForScreen("DialogScreen");
    Press("Continue");
    LogOut();
    OpenAccount();
    for (const Case& failure : kCases) {
        ServerChoice::Controls().Fail("Authenticate/Login", failure.status, 1);
        SubmitLogin(kEmail, kPassword);
        expectNotice("log-in", failure, failure.logIn);
        EXPECT_EQ(TopScreen(), "LoginScreen");

        ServerChoice::Controls().Fail("Authenticate/ForgotPassword", failure.status, 1);
        Fill("Email", kEmail);
        Press("ForgotPassword");
        Press("Yes");
        expectNotice("password reset", failure, failure.logIn);
    }
    // The old password still works: the resets that failed have changed nothing.
    SubmitLogin(kEmail, kPassword);
    WaitOutRefresh();
    EXPECT_EQ(Profile().Email(), kEmail);
}

TEST_F(AccountTest, TheFormsGoByTabAndEnterAndARefusalKeepsTheAddress) {
    Launch({.level = 13});
    OpenAccount();
    Press("Register");
    // Goes through the three fields and sends the form with keys alone, without touching the
    // button.
    FillByKeys("Email", {kEmail, kPassword, kPassword});
    WaitForScreen("DialogScreen");
    Press("Continue");
    EXPECT_TRUE(Profile().HasLoginInfo());
    LogOut();

    // A refusal here or from the server leaves only the password to type again.
    OpenAccount();
    FillByKeys("Email", {kEmail, "short"});
    EXPECT_TRUE(ShowsText("PassTheLengthOfPassword"));
    EXPECT_TRUE(Shows(kEmail));
    game->Wait(4);
    FillByKeys("Password", {"raspberry"});
    EXPECT_TRUE(ShowsText("InvalidEmailPassword"));
    EXPECT_FALSE(Shows("raspberry"));
    EXPECT_TRUE(Shows(kEmail));
    game->Wait(4);
    FillByKeys("Password", {kPassword});
    WaitOutRefresh();
    EXPECT_TRUE(Profile().HasLoginInfo());
}

// The repetition that does not match keeps the keyboard, by the enter key or by the button, with its text selected.
TEST_F(AccountTest, ARefusedRegistrationKeepsTheKeyboardInTheFieldToMend) {
    Launch({.level = 13});
    OpenAccount();
    Press("Register");
    FillByKeys("Email", {kEmail, kPassword, "marmalade8"});
    EXPECT_TRUE(ShowsText("RepeatIncorrectCode"));
    // Red until the player types over it.
    const ui::Label& repetition =
        ui::FindReachable("RegisterationScreen/RepeatPassword")->node->Require<ui::TextField>().TextLabel();
    EXPECT_EQ(repetition.GetColor(), Color::Hex(0xff0000));
    game->Wait(4);
    // No field is tapped: the text arrives only if the keyboard is still there, and it replaces
    // the old one because that is selected.
    game->Type("marmalade9");
    EXPECT_NE(repetition.GetColor(), Color::Hex(0xff0000));
    Press("Register");
    EXPECT_TRUE(ShowsText("RepeatIncorrectCode"));
    game->Wait(4);
    game->Type(kPassword);
    game->Press(Key::Enter);
    WaitForScreen("DialogScreen");
    Press("Continue");
    EXPECT_TRUE(Profile().HasLoginInfo());
}

// Where each label with the text shows, on either canvas.
std::vector<Rect> PlacesOf(const std::string& text) {
    // World rectangles, so that places on the two canvases can be compared.
    std::vector<Rect> places;
    for (const char* canvas : {"MainCanvas", "ScreenCanvas"}) {
        for (ui::Label* label : Node::FindWithTag(canvas)->GetAllInChildren<ui::Label>(false)) {
            if (label->Text() == text) places.push_back(ui::RectOf(label->GetNode()).WorldRect());
        }
    }
    return places;
}

// The notice stands clear of the screen's fields and their captions, so that the one to mend stays in sight.
void ExpectFieldsInSight(const std::string& notice, const std::string& screen, size_t fieldCount) {
    const std::vector<Rect> shown = PlacesOf(Localized(notice));
    ASSERT_EQ(shown.size(), 1u) << notice;
    std::vector<Rect> fields;
    for (const char* field : {"Email", "Password", "RepeatPassword"}) {
        // The field stands under its caption.
        if (const auto reachable = ui::FindReachable(screen + "/" + field))
            fields.push_back(ui::RectOf(*reachable->node->Parent()).WorldRect());
    }
    // The log-in form has no repeated password, so that name is skipped above. The count keeps a
    // form whose fields were not found from passing with nothing to compare.
    ASSERT_EQ(fields.size(), fieldCount) << notice;
    for (const Rect& field : fields) EXPECT_FALSE(shown[0].Overlaps(field)) << notice << " on " << screen;
}

TEST_F(AccountTest, TheFormsHaveTheKeyboardAsTheyOpenAndARefusalLeavesTheFieldsInSight) {
    Launch({.level = 13});
    OpenAccount();
    // Nothing is tapped or filled first: the form itself has to hold the keyboard in the address
    // field.
    game->Type("bob@example.org");
    game->Press(Key::Tab);
    game->Type(kPassword);
    game->Press(Key::Enter);
    game->Wait(0.6);
    ExpectFieldsInSight("NotFountEmail", "LoginScreen", 2);

    game->Wait(4);
    Press("Register");
    game->Type(kEmail);
    EXPECT_TRUE(Shows(kEmail));
}

// The forms' own refusals stand where the server's do.
TEST_F(AccountTest, AFormsOwnRefusalLeavesTheFieldsInSight) {
    Launch({.level = 13});
    OpenAccount();
    SubmitLogin(kEmail, "short");
    game->Wait(0.6);
    ExpectFieldsInSight("PassTheLengthOfPassword", "LoginScreen", 2);
    game->Wait(4);

    Press("Register");
    struct Case {
        const char* password;
        const char* repeated;
        const char* notice;
    };
    // Each row breaks one rule: 5 characters are too few, a colon is not allowed, and the third
    // pair is acceptable but does not match.
    for (const auto [password, repeated, notice] : {Case{"short", "short", "PassTheLengthOfPassword"},
                                                    {"marma:lade", "marma:lade", "ThePasswordIsUnauthorized"},
                                                    {kPassword, "raspberry", "RepeatIncorrectCode"}}) {
        Fill("Email", kEmail);
        Fill("Password", password);
        Fill("RepeatPassword", repeated);
        Press("Register");
        game->Wait(0.6);
        ExpectFieldsInSight(notice, "RegisterationScreen", 3);
        game->Wait(4);
    }
}

// What was typed goes with the screen: closed and opened again, the log-in and the registration start empty.
TEST_F(AccountTest, TheFormsStartEmptyEachTimeTheyAreShown) {
    Launch({.level = 13});
    OpenAccount();
    Fill("Email", kEmail);
    Press("Close");
    // Closing the form leaves the settings open, so OpenAccount is not needed again.
    Press("Account");
    EXPECT_EQ(TopScreen(), "LoginScreen");
    EXPECT_FALSE(Shows(kEmail));

    Press("Register");
    Fill("Email", kEmail);
    Press("Close");
    EXPECT_EQ(TopScreen(), "LoginScreen");
    Press("Register");
    EXPECT_FALSE(Shows(kEmail));
}

TEST_F(AccountTest, ABanShowsItsReasonAndLengthUntilItsButtonIsPressed) {
    Launch({.level = 21});
    // 77 hours are 3 days and 5 hours, and the screen gives the whole days.
    ServerChoice::Controls().Ban(Profile().PlayerId(), PlayerBanType::AbusingChat, TimeSpan::FromHours(77));
    game->Restart();
    WaitForScreen("RefreshScreen");
    WaitForScreen("BanScreen");
    // Back must leave the ban screen up; it goes when its button is pressed.
    Back();
    EXPECT_TRUE(ShowsText("AbusingChat"));
    EXPECT_TRUE(Shows("3 days"));
    Press("Ok");
    EXPECT_FALSE(Profile().ShowBanDialog());
    game->ReachHome();
    EXPECT_TRUE(game->CanTap("MainMenu/Play"));
}

TEST_F(AccountTest, AVersionThatTheServerRefusesAsksForAnUpdateAndQuits) {
    // The failure is set in prepare, so that the game's first authentication already meets it.
    game.emplace(
        DriveOptions{.prepare = [] { ServerChoice::Controls().Fail("Authenticate", HttpStatusCode::ResetContent); }});
    WaitForScreen("DialogScreen");
    game->Wait(1);
    EXPECT_TRUE(ShowsText("NewVersion"));
    game->Tap("DialogScreen/Continue");
    // The quit follows the press with a delay: not yet at 0.15 seconds, but by 0.35.
    game->Wait(0.15);
    EXPECT_FALSE(World::Current().IsQuitRequested());
    game->WaitUntil([] { return World::Current().IsQuitRequested(); }, "the quit", 0.2);
}

}  // namespace
}  // namespace yumbo
