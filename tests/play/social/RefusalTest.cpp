// Every form refuses alike, whether by its own check or by the server: the notice stands at the top, clear of every
// control, and the field to mend is red and has the keyboard with its text selected, so that typing replaces it.
#include "SocialTest.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "menu/api/Dialogs.h"
#include "menu/home/NameRequest.h"
#include "standins/server/rules/Chat.h"

namespace yumbo {
namespace {

// The closed sample team of the local server.
constexpr int64_t kTeaClub = 3;

// One row of a test's table, written as a positional list, so the order of the members is part of
// its meaning. A row can stop after the field to mend when the later defaults fit. One that needs
// a later member has to spell out those before it, as the short team name does with {} and OK to
// reach its list of widgets.
struct Refusal {
    const char* what;
    // Fields, "<Screen>/<Name>", and what is written into each, in order; then the button that sends the form.
    std::vector<std::pair<std::string, std::string>> fills;
    std::string send;
    // A key for Localized, not the text itself: Expect looks it up while the game runs, so the
    // same row serves both languages.
    const char* notice;
    std::string fieldToMend;
    // The server's refusal of the next request whose path begins so.
    std::string refusedPath = {};
    // Read only together with a refused path; with an empty path Expect arms no failure at all.
    HttpStatusCode status = HttpStatusCode::OK;
    // Where the screen leaves no room clear of every control, these, and only these, may be covered.
    std::vector<std::string> mayCover = {};
};

class RefusalTest : public SocialTest {
protected:
    // The labels and the pill of a notice with this text.
    static std::vector<Rect> NoticesReading(const std::string& text) {
        std::vector<Rect> places;
        for (ui::Label* label : Node::FindWithTag("ScreenCanvas")->GetAllInChildren<ui::Label>(false)) {
            // The label's parent is what gets measured, so a control under the edge of the pill
            // counts as covered even where the letters do not reach it. The parent's name keeps
            // out the same words standing elsewhere on the canvas.
            if (label->Text() == text && label->GetNode().Parent()->Name() == "PopUpText")
                places.push_back(ui::RectOf(*label->GetNode().Parent()).WorldRect());
        }
        return places;
    }

    static bool IsRed(const ui::TextField& field) { return field.TextLabel().GetColor() == Color::Hex(0xff0000); }

    // Plays one row on a form that is already open and counts on it staying open for the next.
    // Fields that the row does not name keep what earlier rows left in them, and the field to mend
    // ends up holding "Zed".
    void Expect(const Refusal& refusal) {
        const std::string what = refusal.what;
        // Armed before the button is tapped, and for one request only, so that a later attempt on
        // the same form is answered by the server's ordinary rules again.
        if (!refusal.refusedPath.empty()) Server().Fail(refusal.refusedPath, refusal.status, 1);
        for (const auto& [field, text] : refusal.fills) Write(field, text);
        Tap({refusal.send});
        const std::string notice = Localized(refusal.notice);
        game->WaitUntil([&] { return !NoticesReading(notice).empty(); }, what, 5);
        // The wait above ends as soon as the notice exists; its place is measured half a second
        // later, when it has had time to settle.
        game->Wait(0.5);

        const std::vector<Rect> shown = NoticesReading(notice);
        // A second notice with the same text would be a leftover or a repeat. The assertion also
        // guards shown[0] below. When it fails it leaves this method only, so ExpectAll still goes
        // on to its next row.
        ASSERT_EQ(shown.size(), 1u) << what;
        const Rect screen = ui::RectOf(*Node::FindWithTag("ScreenCanvas")).WorldRect();
        // World y grows upwards here, so the centre of the notice must lie above the middle of the
        // canvas.
        EXPECT_GT(shown[0].Center().y, screen.Center().y) << what << ": the notice stands at the top";
        for (const ui::ReachableWidget& control : ui::ReachableWidgets()) {
            // Names are compared whole, so an exemption holds for widgets of exactly that name and
            // the rest of the page is still checked.
            if (std::ranges::find(refusal.mayCover, control.name) != refusal.mayCover.end()) continue;
            EXPECT_FALSE(shown[0].Overlaps(ui::RectOf(*control.node).WorldRect()))
                << what << " covers " << control.name;
        }

        const auto reachable = ui::FindReachable(refusal.fieldToMend);
        ASSERT_TRUE(reachable) << what << ": " << refusal.fieldToMend << " is out of reach";
        const ui::TextField& field = reachable->node->Require<ui::TextField>();
        // Focus and colour are read before anything is typed, because the first key is meant to
        // take the red away.
        EXPECT_TRUE(field.IsFocused()) << what << ": the keyboard is elsewhere";
        EXPECT_TRUE(IsRed(field)) << what << ": the field is not red";
        // Typed straight in and not through Write, which would tap the field and select its text
        // itself and so hide a form that did neither. With "ab" in the field and the caret merely
        // at its end, the result would be "abZed"; only a full selection gives "Zed".
        game->Type("Zed");
        EXPECT_EQ(field.Text(), "Zed") << what << ": typing does not replace the text";
        EXPECT_FALSE(IsRed(field)) << what << ": the field stays red after typing";
        // Takes back a failure that no request has used up, so that it cannot strike a later row.
        Server().StopFailing();
        // Gives the notice time to go. The team page refuses twice running with the same text, and
        // a notice left from the first time would end the second wait too early or be counted as a
        // second one.
        game->Wait(3);
    }

    // The whole list is built before its first row runs, so anything a row reads from the game is
    // read before the first refusal. The order matters, since the rows share one open form.
    void ExpectAll(std::initializer_list<Refusal> refusals) {
        for (const Refusal& refusal : refusals) Expect(refusal);
    }

    // Each form in both shapes of the phone, the taller in the language of the longer notices.
    void InEachShape(int level, const std::function<void()>& refusals) {
        // The passes are 9:16 in English and 3:4 in German. The narrow room of the second is what
        // the lists of widgets that may be covered are for.
        for (const auto& [size, language] :
             {std::pair{Vec2{540, 960}, LanguageType::English}, {Vec2{720, 960}, LanguageType::German}}) {
            // Both passes use the same row names, so the trace is what tells in which of them a
            // row failed.
            SCOPED_TRACE(EnumName(language));
            // Each pass has its own launch, so the callback has to find the way from home to its
            // form again.
            Launch({.size = size, .language = language, .level = level});
            refusals();
        }
    }
};

using enum HttpStatusCode;

TEST_F(RefusalTest, TheAccountForms) {
    InEachShape(21, [&] {
        Tap({"MainMenu/Settings", "SettingMainMenuScreen/Account"});
        const std::string email = "LoginScreen/Email";
        const std::string password = "LoginScreen/Password";
        // The first row writes no password either, and still the address is the field to mend. The
        // last two rows use a password long enough for the form's own check, so that the refusal
        // comes from beyond it.
        ExpectAll({{"an empty address", {{email, ""}}, "LoginScreen/Login", "EmptyFields", email},
                   {"no address", {{email, "ada@example"}}, "LoginScreen/Login", "EmailFormatWrong", email},
                   {"letters of Farsi", {{email, "aسb@example.org"}}, "LoginScreen/Login", "ThatHeHasRorevuz", email},
                   {"a short password",
                    {{email, "ada@example.org"}, {password, "short"}},
                    "LoginScreen/Login",
                    "PassTheLengthOfPassword",
                    password},
                   {"no such account",
                    {{email, "bob@example.org"}, {password, "marmalade7"}},
                    "LoginScreen/Login",
                    "NotFountEmail",
                    email},
                   {"a wrong password",
                    {{email, "ada@example.org"}, {password, "marmalade7"}},
                    "LoginScreen/Login",
                    "InvalidEmailPassword",
                    password,
                    "Authenticate/Login",
                    Unauthorized}});

        Tap({"LoginScreen/Register"});
        const std::string address = "RegisterationScreen/Email";
        const std::string first = "RegisterationScreen/Password";
        const std::string second = "RegisterationScreen/RepeatPassword";
        ExpectAll(
            {{"no address", {{address, "ada@example"}}, "RegisterationScreen/Register", "EmailFormatWrong", address},
             {"a short password, typed again last",
              {{address, "ada@example.org"}, {first, "short"}, {second, "short"}},
              "RegisterationScreen/Register",
              "PassTheLengthOfPassword",
              first},
             {"a repetition that differs",
              {{first, "marmalade7"}, {second, "marmalade8"}},
              "RegisterationScreen/Register",
              "RepeatIncorrectCode",
              second},
             {"an address taken",
              {{address, "ada@example.org"}, {first, "marmalade7"}, {second, "marmalade7"}},
              "RegisterationScreen/Register",
              "ThisEmailHasAlreadyBeenRegistered",
              address,
              "Authenticate/Signin",
              AlreadyReported}});
    });
}

// The name refused on the board does not take hold, so the player is still nameless when the team
// is founded, and that brings up InputNameScreen further down. A successful naming earlier in this
// test would skip the form that the last rows are about.
TEST_F(RefusalTest, TheBoardAndTheTeamPage) {
    InEachShape(21, [&] {
        Tap({"MainMenu/LeaderBoardTab"});
        const std::string board = "LeaderBoardPage/NicknameField";
        // "Annax" has to pass the field's own check, or no request would go out and the armed
        // refusal would never be met.
        Expect({"a name the server refuses on the board",
                {{board, "Annax"}},
                "LeaderBoardPage/Continue",
                "NikeNameLimit",
                board,
                "Authenticate/SetNikeName",
                NotAcceptable});

        Tap({"MainMenu/TeamTab", "TeamPage/Search"});
        Expect({"a search too short",
                {{"TeamPage/SearchTeamName", "ab"}},
                "TeamPage/FindTeams",
                "youneedatleast3character",
                "TeamPage/SearchTeamName"});
        Tap({"TeamPage/CreatTeam"});
        Expect({"a team name too short",
                {{"TeamPage/TeamNameField", "ab"}},
                "TeamPage/Create",
                "youneedatleast3character",
                "TeamPage/TeamNameField",
                {},
                OK,
                // At 3:4 the page is controls from its tabs to its button: the notice covers the tabs.
                {"TeamPage/Teams", "TeamPage/CreatTeam", "TeamPage/Search"}});
        Write("TeamPage/TeamNameField", "Cube Crew");
        Tap({"TeamPage/Create"});
        const std::string nickname = "InputNameScreen/NicknameField";
        // "a_b" is long enough, so it is the underscore that the form itself refuses, and the row
        // names no path. "Annax" gets past the form and is turned down by the armed answer.
        ExpectAll({{"a name not allowed", {{nickname, "a_b"}}, "InputNameScreen/Continue", "InvalidUserName", nickname},
                   {"a name the server refuses, as the form stays open",
                    {{nickname, "Annax"}},
                    "InputNameScreen/Continue",
                    "NikeNameLimit",
                    nickname,
                    "Authenticate/SetNikeName",
                    NotAcceptable}});
        // The one armed refusal is spent, so the form that stayed open now takes a name, and the
        // player has it afterwards.
        GiveNickname();
        EXPECT_EQ(Player().PlayerNikeName(), "Robin");
    });
}

TEST_F(RefusalTest, TheNameChange) {
    InEachShape(21, [&] {
        // Gives the player a name without going through a form, because a change needs one to
        // start from. It has to be the same "Robin" that the second row below types again.
        social::Online().ApplyNikeName("Robin", 1, {}, {});
        game->Wait(1);
        const std::string nickname = "InputNameScreen/NicknameField";
        Tap({"MainMenu/Settings", "SettingMainMenuScreen/ChangeName"});
        ExpectAll({{"a name too short", {{nickname, "ab"}}, "InputNameScreen/Change", "TheNameMustBeMore3", nickname},
                   {"the same name", {{nickname, "Robin"}}, "InputNameScreen/Change", "ChangeNothing", nickname},
                   {"a name the server refuses",
                    {{nickname, "Annax"}},
                    "InputNameScreen/Change",
                    "InvalidName",
                    nickname,
                    "GameData/ChangeName",
                    NotAcceptable}});
    });
}

// Starts one level short of the popup's, so that the single win below is what reaches it.
TEST_F(RefusalTest, TheFirstNameAskedAtHome) {
    InEachShape(NameRequest::LEVEL_TO_POPUP_INPUT - 1, [&] {
        WinAndGoHome();
        // Whatever else comes up after the win is backed out of until the name popup is on top.
        BackOutUntil([&] { return TopScreen() == IInputPopupScreen::ScreenName; });
        const std::string name = "InputPopupScreen/Input";
        const std::string submit = "InputPopupScreen/Submit";
        ExpectAll({{"a name too short", {{name, "ab"}}, submit, "TheNameMustBeMore3", name},
                   {"a name the server refuses, as the popup stays open",
                    {{name, "Annax"}},
                    submit,
                    "InvalidName",
                    name,
                    "Authenticate/SetNikeName",
                    NotAcceptable}});
        // Replaces the "Zed" left by the last row. With no refusal armed any more, the popup gives
        // way to the dialog.
        Write(name, "Marigold");
        Tap({submit});
        WaitForScreen("DialogScreen");
        EXPECT_EQ(Player().PlayerNikeName(), "Marigold");
        Tap({"DialogScreen/Continue"});
        EXPECT_TRUE(game->CanTap("MainMenu/Play")) << "the home page is not given back";
    });
}

TEST_F(RefusalTest, TheInviteCode) {
    InEachShape(20, [&] {
        Tap({"MainMenu/FreeCoins", "FreeCoinScreen/EnterCode"});
        const std::string code = "EnterCodeInviteScreen/InviteCodeField";
        const std::string redeem = "EnterCodeInviteScreen/InviteRedeem";
        // "BOT" is stopped as too short, while the eight letters of the second row get past that
        // check and match no code. The player's own code is read here, inside the pass, because it
        // belongs to the player of this launch.
        ExpectAll({{"a code too short", {{code, "BOT"}}, redeem, "EnterTheCorrectCode", code},
                   {"a code that does not exist", {{code, "ZZZZZZZZ"}}, redeem, "ThisCodeDoesNotExist", code},
                   {"the player's own code", {{code, Player().ReferralCode()}}, redeem, "ThatIsYourCode", code}});
    });
}

// A closed team whose list of applications is full, one from each of ten machines, turns the player away until its
// leader answers some. The notice says so, and to try later, at the top and clear of the page that the player is back
// on, in place of the general "try again".
TEST_F(RefusalTest, AFullListOfApplications) {
    InEachShape(20, [&] {
        for (int machine = 1; machine <= server::chat::kMostOpenApplications; ++machine) {
            const int64_t stranger = Server().AddPlayer(fmt::format("Stranger {}", machine), 30);
            // Accepted, where an open team answers OK: the application is noted and the stranger
            // is not yet a member. Each one comes from a loopback address of its own, so no two
            // count as the same machine.
            ASSERT_EQ(Server().JoinTeam(stranger, kTeaClub, fmt::format("127.0.5.{}", machine)), Accepted);
        }
        Tap({"MainMenu/TeamTab", "TeamPage/Search"});
        Write("TeamPage/SearchTeamName", "Tea Club");
        // ComeIn leads to the nickname first, and the application follows once GiveNickname has
        // finished that form. The refusal then finds no field to mend, so the checks on the notice
        // are written out here in place of a call to Expect.
        Tap({"TeamPage/FindTeams", "TeamPage/Join", "TeamInfoScreen/ComeIn"});
        GiveNickname();
        const std::string notice = Localized("TooManyApplications");
        game->WaitUntil([&] { return !NoticesReading(notice).empty(); }, notice, 5);
        game->Wait(0.5);

        const std::vector<Rect> shown = NoticesReading(notice);
        ASSERT_EQ(shown.size(), 1u);
        const Rect screen = ui::RectOf(*Node::FindWithTag("ScreenCanvas")).WorldRect();
        EXPECT_GT(shown[0].Center().y, screen.Center().y) << "the notice stands at the top";
        // The page comes back at its form, which at 3:4 leaves no room clear of its tabs.
        const std::vector<std::string> mayCover = {"TeamPage/Teams", "TeamPage/CreatTeam", "TeamPage/Search"};
        for (const ui::ReachableWidget& control : ui::ReachableWidgets()) {
            if (std::ranges::find(mayCover, control.name) != mayCover.end()) continue;
            EXPECT_FALSE(shown[0].Overlaps(ui::RectOf(*control.node).WorldRect())) << "it covers " << control.name;
        }
        EXPECT_FALSE(Shows(Localized("ThereWasProblemRepeat")));
        EXPECT_FALSE(Player().IsTeamMember());
        game->Wait(3);
    });
}

}  // namespace
}  // namespace yumbo
