/*
 * Plays the life of a team from the player's side: connecting, founding, searching, joining,
 * applying, answering applicants, removing and leaving. The tests act through the page's widgets,
 * while the server's controls play everyone else, adding players, refusing requests or stalling.
 * What the game then shows is compared with the state kept in Team and Player. Much depends on
 * virtual time, since the page asks the server again only after certain intervals, so the waits
 * between steps are part of what is tested.
 */
#include "SocialTest.h"
#include "engine/scene/Assets.h"
#include "framework/events/IEventManager.h"
#include "online/OnlineSettings.h"
#include "player/api/ILocalizeDetect.h"
#include "social/team/TeamMainMenuScreen.h"

namespace yumbo {
namespace {

using social::Online;

class TeamTest : public SocialTest {
protected:
    static bool IsConnecting() {
        // The team page sits on MainCanvas and not among the screens. The spinner is recognised by
        // its sprite, so the answer does not depend on the language.
        const auto* page = Node::FindWithTag("MainCanvas")->GetInChildren<TeamMainMenuScreen>();
        return std::ranges::any_of(page->GetNode().GetAllInChildren<ui::Image>(false),
                                   [](const ui::Image* image) { return image->GetSprite() == Sprite("ui/spinner"); });
    }
};

// While the device is still authenticating after a start, the page says so; "No connection" waits for a try that
// failed, and a try that succeeds fills the page.
TEST_F(TeamTest, ThePageIsConnectingUntilATryHasFailedOrSucceeded) {
    for (const bool isServerThere : {true, false}) {
        game.emplace(DriveOptions{.level = 20, .server = isServerThere ? "" : "none"});  // up to the main menu only
        // Had the try already ended, the connecting state could no longer be seen and the checks
        // below would prove nothing.
        ASSERT_FALSE(Online().IsPlayerAuthenticted()) << "the try should still be under way";
        Tap({"MainMenu/TeamTab"});
        EXPECT_TRUE(IsConnecting()) << isServerThere;
        EXPECT_FALSE(Shows(Localized("SocialOffline"))) << isServerThere;

        // Either outcome ends this wait, so the pass with a server and the one without can share
        // it.
        game->WaitUntil([&] { return Online().IsPlayerAuthenticted() || Shows(Localized("SocialOffline")); },
                        "the first try", 30);
        game->Wait(1);
        EXPECT_FALSE(IsConnecting()) << isServerThere;
        // The offline notice and the Create button are opposites here: exactly one of them belongs
        // to each outcome.
        EXPECT_EQ(Shows(Localized("SocialOffline")), !isServerThere);
        EXPECT_EQ(game->CanTap("TeamPage/Create"), isServerThere);
        game.reset();
    }
}

TEST_F(TeamTest, LevelNineteenSeesOnlyTheGate) {
    Begin(19);
    Tap({"MainMenu/TeamTab"});
    EXPECT_TRUE(Shows("Opens at level 20"));
    EXPECT_FALSE(game->CanTap("TeamPage/Teams"));
}

TEST_F(TeamTest, FoundingAsksForANicknameCostsAHundredAndPaysTheFirstTeamReward) {
    Begin();
    std::vector<int> payments;
    // Listens from before the form is sent, so that both the price and the reward are recorded, in
    // their order.
    Events().ListenToEvent(ETypeEvent::OnCurrencyChange, Unowned([&](std::string, int amount, std::string,
                                                                     std::string) { payments.push_back(amount); }));
    const uint32_t coins = Player().CoinCount();
    // The grid's own close keeps the emblem chosen before, and a blank description is no description.
    Tap({"MainMenu/TeamTab", "TeamPage/Browse", "SelectBadgeScreen/Badge7", "TeamPage/Browse",
         "SelectBadgeScreen/Close"});
    Write("TeamPage/TeamNameField", "Cube Crew");
    Write("TeamPage/TeamDescriptionField", "   ");
    Tap({"TeamPage/Create"});
    GiveNickname();

    WaitForScreen("DialogScreen");
    EXPECT_TRUE(Shows(Localized("Award100Coin")));
    // The hundred is paid before the reward of a hundred arrives. The balance alone would not show
    // that, as it ends where it began.
    EXPECT_EQ(payments, (std::vector{-100, 100}));
    EXPECT_EQ(Player().CoinCount(), coins);
    EXPECT_EQ(Team().TeamName(), "Cube Crew");
    EXPECT_EQ(Team().TeamFlagId(), 7);
    Tap({"DialogScreen/Continue", "InternetConnectionScreen/Continue"});
    EXPECT_TRUE(Shows("Robin"));
    EXPECT_TRUE(Shows("1 / 50"));
}

TEST_F(TeamTest, TheKeyboardAloneFoundsATeam) {
    Begin();
    Tap({"MainMenu/TeamTab"});
    Write("TeamPage/TeamNameField", "Cube Crew");
    // Tab goes from the name to the description, which takes Enter as a line break. That is why
    // the form is sent only after BackTab has returned to the name.
    game->Press(Key::Tab);
    // The description takes its line breaks; the enter key in the name sends the form.
    game->Type("Friendly");
    game->Press(Key::Enter);
    game->Type("and quick");
    game->Press(Key::BackTab);
    game->Press(Key::Enter);
    WaitForScreen("InputNameScreen");
    // A refused nickname keeps the keyboard, selected to be typed over.
    game->Type("a_b");
    game->Press(Key::Enter);
    game->Wait(0.8);
    EXPECT_TRUE(Shows(Localized("InvalidUserName")));
    // Typed without touching the field: it becomes "Robin" only if the refused "a_b" was still
    // selected.
    game->Type("Robin");
    game->Press(Key::Enter);

    WaitForScreen("DialogScreen");
    EXPECT_EQ(Team().TeamName(), "Cube Crew");
    EXPECT_EQ(Team().TeamDescription(), "Friendly\nand quick");
}

TEST_F(TeamTest, TheFormRefusesWhatThePlayerCannotHave) {
    Begin(120);
    Tap({"MainMenu/TeamTab", "TeamPage/RequiredLevelUp", "TeamPage/RequiredLevelUp", "TeamPage/RequiredLevelUp"});
    EXPECT_TRUE(Shows(Localized("RequierLevelLimit", 150)));

    // Leaves 99 coins, one short of the hundred that a team costs.
    Player().RemoveCoin(Player().CoinCount() - 99);
    Write("TeamPage/TeamNameField", "Cube Crew");
    Tap({"TeamPage/Create"});
    EXPECT_TRUE(Shows(Localized("NotEnoughCoin")));
    // The lack of coins is found before the nickname is asked for, so no screen has opened.
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(TeamTest, AnAbandonedNicknameLeavesNothingPendingOrDisabled) {
    Begin();
    Tap({"MainMenu/TeamTab"});
    OpenTeamCard("Sprouts");
    // Abandons the nickname form in two ways, here with its Close button after a wish to join, and
    // below with the back key after a founding. A join left pending could bring the player into
    // Sprouts when the name is given at last, and a button left disabled would stop the final
    // founding.
    Tap({"TeamInfoScreen/ComeIn", "InputNameScreen/Close", "TeamPage/CreatTeam"});
    Write("TeamPage/TeamNameField", "Cube Crew");
    Tap({"TeamPage/Create"});
    Back();

    FoundTeam();
    EXPECT_EQ(Team().TeamName(), "Cube Crew");
    EXPECT_EQ(TopScreen(), "");
}

// However slowly a busy machine runs the built-in server, the game waits for each of its answers, and no time passes
// for it meanwhile. Here the server holds its thread for longer than a virtual clock gives a server outside the game,
// and than the game's own limit on a request or a channel's opening, which is made short here to show that it too
// leaves the built-in server be: once for the founding, and once for each step on the team channel, its opening and
// the player's line.
TEST_F(TeamTest, ABuiltInServerSlowerThanTheClocksPatienceStillFoundsTheTeamAndCarriesItsChat) {
    using namespace std::chrono_literals;
    // The stall is five times the request limit, so a game that applied its limit to the built-in
    // server would give up long before the answer.
    constexpr auto kStall = 5s;
    constexpr std::chrono::milliseconds kRequestLimit = 1s;
    for (const char* stalled : {"Team/CreateTeam", "ws"}) {
        SCOPED_TRACE(stalled);
        Begin(20, [&] {
            // Works on a copy of the settings and adds it back under the same name, with only the
            // time limit changed.
            auto settings = *Assets::Load<OnlineSettings>(Assets::kResources, "OnlineSettings");
            settings.timeoutMilliseconds = static_cast<int>(kRequestLimit.count());
            Assets::Add(Assets::kResources, "OnlineSettings", settings);
        });
        // Set after the start, so that the founding or the channel is held up and not the launch.
        Server().Stall(stalled, kStall);
        FoundTeam();
        EXPECT_EQ(Team().TeamName(), "Cube Crew");
        EXPECT_TRUE(Shows("Cube Crew"));
        AddMate("Anna");  // the server's controls refuse a player whom the server knows in no team
        Tap({"TeamPage/Chat"});
        Say("Hello from a slow server");
        EXPECT_TRUE(Shows("Hello from a slow server"));
        // Lifts the stall before the game ends, so that neither the shutdown nor the next pass is
        // held up by it.
        Server().Stall("", 0s);
        game.reset();
    }
}

TEST_F(TeamTest, SearchesNeedThreeLettersAndSixSecondsBetweenThem) {
    Begin();
    Tap({"MainMenu/TeamTab", "TeamPage/Search"});
    const auto search = [this](const char* text) {
        Write("TeamPage/SearchTeamName", text);
        Tap({"TeamPage/FindTeams"});
    };
    // Four characters with the blanks, but only two letters, so the blanks do not count. A refused
    // search does not start the six seconds either: "Bakers" straight after it is answered.
    search(" ab ");
    EXPECT_TRUE(Shows(Localized("youneedatleast3character")));
    search("Bakers");
    EXPECT_TRUE(Shows("Sample Bakers"));
    // Comes too soon after "Bakers", so nothing is sent. The same search finds its team once six
    // seconds have gone by.
    search("Owls");
    EXPECT_FALSE(Shows("Sample Night Owls"));
    game->Wait(6);
    search("Owls");
    EXPECT_TRUE(Shows("Sample Night Owls"));
    EXPECT_FALSE(Shows("Sample Bakers"));
}

TEST_F(TeamTest, SuggestedTeamsAreNotAskedForAgainSoonAfterAServerError) {
    Begin();
    Tap({"MainMenu/TeamTab"});
    // Fails one request only. Any request sent after it would be answered, so the offline notice
    // still showing after 30 seconds proves that none went out. Ten seconds later the page asks
    // again and gets its teams.
    Server().Fail("Team/", HttpStatusCode::InternalServerError, 1);
    Tap({"TeamPage/Teams"});
    game->Wait(30);
    Tap({"TeamPage/Teams"});
    EXPECT_TRUE(Shows(Localized("SocialOffline")));
    game->Wait(10);
    Tap({"TeamPage/Teams"});
    EXPECT_TRUE(Shows("Sample Sprouts"));
}

TEST_F(TeamTest, SuggestedTeamsAreAskedForOnceAMinuteAndNoneIsNotAnOutage) {
    Begin();
    Tap({"MainMenu/TeamTab", "TeamPage/Teams"});
    EXPECT_TRUE(Shows("Sample Sprouts"));
    // The refusal stays armed while the page is within its minute: coming back to the tab shows
    // the teams it already has and asks for nothing. Only the visit after 60 seconds meets the
    // NoContent, which has to read as an empty list and not as a lost connection.
    Server().Fail("Team/AvailableTeam", HttpStatusCode::NoContent, 1);
    Tap({"TeamPage/CreatTeam", "TeamPage/Teams"});
    EXPECT_TRUE(Shows("Sample Sprouts"));

    game->Wait(60);
    Tap({"TeamPage/CreatTeam", "TeamPage/Teams"});
    EXPECT_FALSE(Shows("Sample Sprouts"));
    EXPECT_TRUE(Shows(Localized("NoTeamsYet")));
    EXPECT_FALSE(Shows(Localized("SocialOffline")));
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(TeamTest, JoiningWhileTheServerHasThePlayerInATeamShowsThatTeam) {
    constexpr int64_t kConfetti = 5;  // the samples' fifth team
    Begin();
    Tap({"MainMenu/TeamTab"});
    // Done behind the game's back after the page has opened, so the player still sees the ways
    // into a team and only the answer to ComeIn tells of the membership.
    ASSERT_EQ(Server().JoinTeam(Player().PlayerId(), kConfetti), HttpStatusCode::OK);
    OpenTeamCard("Sprouts");
    Tap({"TeamInfoScreen/ComeIn"});
    GiveNickname();
    WaitForText(Localized("YouAreMember"));
    // The first team's reward comes with it.
    Tap({"DialogScreen/Continue", "DialogScreen/Continue"});

    EXPECT_EQ(Team().TeamName(), "Sample Confetti");
    EXPECT_TRUE(game->CanTap("TeamPage/Chat"));
    EXPECT_FALSE(game->CanTap("TeamPage/Create"));
    // Long enough for the page's regular check to come round. It must not greet the player as an
    // accepted applicant.
    game->Wait(25);
    EXPECT_FALSE(Shows(Localized("WellcomeToTeam")));
}

TEST_F(TeamTest, ATeamAboveThePlayersLevelCannotBeJoined) {
    Begin();
    Tap({"MainMenu/TeamTab"});
    OpenTeamCard("Bakers");
    // The level of 20 that Begin gives is below what Bakers requires, so the card says so and
    // offers no way in.
    EXPECT_TRUE(Shows(Localized("YourLevelower")));
    EXPECT_FALSE(game->CanTap("TeamInfoScreen/ComeIn"));
}

TEST_F(TeamTest, AnApplicantToAClosedTeamIsWelcomedByTheNextCheck) {
    Begin();
    Tap({"MainMenu/TeamTab"});
    OpenTeamCard("Tea Club");
    Tap({"TeamInfoScreen/ComeIn"});
    GiveNickname();
    WaitForText(Localized("YourRequestHasBeenRegistered"));
    Tap({"DialogScreen/Continue"});
    EXPECT_FALSE(Player().IsTeamMember());

    // The application is accepted on the server's side, and the game learns of it when it next
    // asks; 20 seconds leave room for that check.
    WaitForText(Localized("WellcomeToTeam"), 20);
    Tap({"DialogScreen/Continue", "InternetConnectionScreen/Continue"});
    EXPECT_EQ(Team().TeamName(), "Sample Tea Club");
    EXPECT_TRUE(game->CanTap("TeamPage/Chat"));
}

TEST_F(TeamTest, AnApplicantAcceptedWhileOnAnotherPageIsWelcomedOnceOnTheTeamPage) {
    Begin();
    Tap({"MainMenu/TeamTab"});
    OpenTeamCard("Tea Club");
    Tap({"TeamInfoScreen/ComeIn"});
    GiveNickname();
    Tap({"DialogScreen/Continue", "MainMenu/HomeTab"});
    // Longer than the page needs to hear of the acceptance, so an empty top screen means that the
    // welcome is held back while the player is on the home page.
    game->Wait(25);
    EXPECT_EQ(TopScreen(), "");

    Tap({"MainMenu/TeamTab"});
    WaitForText(Localized("WelcomeToTheFirstOne"));
    Tap({"DialogScreen/Continue"});
    // One Continue was enough: no second welcome stands behind the first.
    EXPECT_EQ(TopScreen(), "");
    EXPECT_EQ(Team().TeamName(), "Sample Tea Club");
    EXPECT_TRUE(game->CanTap("TeamPage/Chat"));
}

TEST_F(TeamTest, AnApplicantAcceptedDuringALevelIsKeptAsAMember) {
    Begin();
    Tap({"MainMenu/TeamTab"});
    OpenTeamCard("Tea Club");
    Tap({"TeamInfoScreen/ComeIn"});
    GiveNickname();
    Tap({"DialogScreen/Continue", "MainMenu/HomeTab", "MainMenu/Play"});
    game->Tap("PlayScreen/Play");
    game->WaitUntil([this] { return game->IsInLevel(); }, "the level");
    // The page's check comes due in the level. It keeps the team, and leaves the welcome to the page.
    game->WaitUntil([] { return Player().IsTeamMember(); }, "the check", 25);
    EXPECT_TRUE(game->IsInLevel());
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(TeamTest, TheLeaderAnswersRequestsAndOpeningTheTeamDropsTheRest) {
    Begin();
    FoundTeam(/*isClosed=*/true);
    Tap({"TeamPage/Chat"});
    // The team is closed, so these four are applicants and not members. Yes takes Anna, the first,
    // and No then turns Bert away, which leaves Cleo and Dora waiting.
    for (const char* name : {"Anna", "Bert", "Cleo", "Dora"}) AddMate(name);
    Tap({"TeamPage/Yes", "TeamPage/No"});
    EXPECT_TRUE(Shows("Anna joined the team"));
    EXPECT_FALSE(Shows("Bert"));
    // Japanese and Korean put their polite suffix straight after the name.
    for (const auto& [language, notice] : {std::pair{LanguageType::Japanes, "Annaさんが参加しました"},
                                           std::pair{LanguageType::Korean, "Anna님이 가입했어요"}}) {
        Service<ILocalizeDetect>().SetCurrentLanguage(language);
        // The same chat line is written anew in the chosen language, so the notice is kept as an
        // event with a name and not as finished text.
        game->Frame();
        EXPECT_TRUE(Shows(notice)) << EnumName(language);
    }
    Service<ILocalizeDetect>().SetCurrentLanguage(LanguageType::English);
    // The player and Anna; Bert was turned away, and the other two have not been answered.
    EXPECT_EQ(Team().TeamMemberCount(), 2);

    Tap({"TeamPage/MyTeam", "TeamPage/TeamDetails", "MyTeamInfoScreen/EditTeamAction", "EditTeamScreen/TeamTypeUp"});
    // A blank name does not replace the old one, while the change of the team's type is still
    // saved. With the team open, the requests of Cleo and Dora are gone, so no Yes is left to tap.
    Write("EditTeamScreen/TeamNameField", "  ");
    Tap({"EditTeamScreen/SaveTeam", "MyTeamInfoScreen/Close", "TeamPage/Chat"});
    EXPECT_EQ(Team().TeamName(), "Cube Crew");
    EXPECT_FALSE(game->CanTap("TeamPage/Yes"));
}

TEST_F(TeamTest, AnApplicantWhoJoinedElsewhereIsNamedAndTheRequestDropped) {
    constexpr int64_t kSprouts = 1;  // the samples' first team, which is open
    Begin();
    FoundTeam(/*isClosed=*/true);
    Tap({"TeamPage/Chat"});
    const int64_t anna = AddMate("Anna");
    // Anna's application is still in the player's list when she enters an open team, so the Yes
    // below answers a request that can no longer be met.
    ASSERT_EQ(Server().JoinTeam(anna, kSprouts), HttpStatusCode::OK);
    Tap({"TeamPage/Yes"});

    WaitForText("Anna " + Localized("MemberOfAnotherTeam"));
    EXPECT_FALSE(game->CanTap("TeamPage/Yes"));
    EXPECT_EQ(Team().TeamMemberCount(), 1);
}

TEST_F(TeamTest, AKickHitsTheMemberWhoWasAskedAboutEvenIfTheRowsChangeMeanwhile) {
    Begin();
    FoundTeam();
    const int64_t anna = AddMate("Anna", 40);
    const int64_t bert = AddMate("Bert", 30);
    // The rows stand best first: Anna 40, Bert 30, the player 20, so the second is Bert. While the
    // question is open, Anna goes and Cleo 60 and Dora 50 arrive, which makes Dora the second. A
    // kick by row would hit her; one by the player's id still hits Bert.
    Tap({"TeamPage/Member#2", "TeamPage/Kick"});
    EXPECT_TRUE(Shows("Remove Bert from the team?"));
    Server().Kick(anna);
    AddMate("Cleo", 60);
    AddMate("Dora", 50);
    Tap({"MessageYesNoScreen/Yes"});
    game->Wait(1);

    EXPECT_EQ(Team().GetMemberName(bert), "");
    // Three are left: the player, Cleo and Dora.
    EXPECT_TRUE(Shows("3 / 50") && Shows("Cleo") && Shows("Dora") && !Shows("Bert"));
    Tap({"TeamPage/Chat"});
    EXPECT_TRUE(Shows("Bert was removed from the team"));
}

TEST_F(TeamTest, ARemovedMemberDropsToTheOtherTabsAndCannotRejoin) {
    Begin();
    Tap({"MainMenu/TeamTab"});
    OpenTeamCard("Sprouts");
    Tap({"TeamInfoScreen/ComeIn"});
    GiveNickname();
    Tap({"DialogScreen/Continue", "TeamPage/Member"});
    EXPECT_FALSE(game->CanTap("TeamPage/Kick"));

    Server().Kick(Player().PlayerId());
    // The removal happens on the server, and the page needs a few seconds to notice it and go back
    // to the tabs for players without a team.
    game->Wait(6);
    EXPECT_TRUE(game->CanTap("TeamPage/Create"));
    OpenTeamCard("Sprouts");
    Tap({"TeamInfoScreen/ComeIn"});
    // No nickname is asked for this time, as the player already has one, so the refusal follows
    // ComeIn directly.
    WaitForText(Localized("Alreadypullyouout"));
    EXPECT_FALSE(Player().IsTeamMember());
}

TEST_F(TeamTest, AMemberWhoLeavesCanJoinAnotherTeam) {
    Begin();
    FoundTeam();
    Tap({"TeamPage/TeamDetails", "MyTeamInfoScreen/LeaveTeamAction", "MessageYesNoScreen/Yes"});
    EXPECT_FALSE(Player().IsTeamMember());
    OpenTeamCard("Confetti");
    Tap({"TeamInfoScreen/ComeIn"});
    WaitForText(Localized("WellcomeToTeam"));
    // Founding has already settled the nickname and the reward for a first team, so neither is
    // gone through here.
    Tap({"InternetConnectionScreen/Continue"});
    // Five members were in Confetti before, and the player is the sixth.
    EXPECT_TRUE(Shows("6 / 50"));
}

}  // namespace
}  // namespace yumbo
