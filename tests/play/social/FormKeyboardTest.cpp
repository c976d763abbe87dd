// Every form gives its first field the keyboard as it opens, so that a key typed at once is not lost.
#include "SocialTest.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/TextField.h"

namespace yumbo {
namespace {

struct Form {
    const char* name;
    std::vector<std::string> taps;  // from where the form before left off, or from home
    std::string field;
    bool fromHome = true;
};

class FormKeyboardTest : public SocialTest {};

TEST_F(FormKeyboardTest, EachFormsFirstFieldHasTheKeyboardAsItOpens) {
    // In this order: the board's name panel asks only for a first name, and a team is founded before its chat.
    const Form forms[] = {
        {"log in", {"MainMenu/Settings", "SettingMainMenuScreen/Account"}, "LoginScreen/Email"},
        {"register", {"LoginScreen/Register"}, "RegisterationScreen/Email", false},
        {"support",
         {"RegisterationScreen/Close", "LoginScreen/Close", "SettingMainMenuScreen/Support"},
         "SupportScreen/Email",
         false},
        {"invite code", {"MainMenu/FreeCoins", "FreeCoinScreen/EnterCode"}, "EnterCodeInviteScreen/InviteCodeField"},
        {"the board's name", {"MainMenu/LeaderBoardTab"}, "LeaderBoardPage/NicknameField"},
        {"team search", {"MainMenu/TeamTab", "TeamPage/Search"}, "TeamPage/SearchTeamName"},
        {"new team", {"TeamPage/CreatTeam"}, "TeamPage/TeamNameField"},
        {"your name", {"TeamPage/Create"}, "InputNameScreen/NicknameField", false},
        {"team chat",
         {"InputNameScreen/Continue", "DialogScreen/Continue", "InternetConnectionScreen/Continue", "TeamPage/Chat"},
         "TeamPage/ChatField",
         false},
        {"edit team",
         {"TeamPage/MyTeam", "TeamPage/TeamDetails", "MyTeamInfoScreen/EditTeamAction"},
         "EditTeamScreen/TeamNameField"},
        {"name change",
         {"MainMenu/HomeTab", "MainMenu/Settings", "SettingMainMenuScreen/ChangeName"},
         "InputNameScreen/NicknameField"},
    };
    Begin();
    for (const Form& form : forms) {
        if (form.fromHome) BackOutUntil([&] { return TopScreen().empty(); });
        Tap(form.taps);
        const auto field = ui::FindReachable(form.field);
        ASSERT_TRUE(field) << form.name;
        const ui::TextField& text = field->node->Require<ui::TextField>();
        const std::string before = text.Text();
        // A name and a search of more than three letters, which the forms that follow need.
        game->Type("Robin");
        EXPECT_EQ(text.Text(), before + "Robin") << form.name;
    }
}

}  // namespace
}  // namespace yumbo
