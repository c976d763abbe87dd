/*
 * Prepares the team pages, the leaderboards and their dialogs for the gallery. The player's side
 * is played through real taps and typing, and the other members' side through the server's
 * controls. FoundTeam sets up a populated team that many exhibits start from, and ComeAndGo and
 * GoOffline take it further. The local function in AddSocialExhibits joins such a preparation to
 * the taps that follow it.
 */
#include "drive/Gallery.h"
#include "framework/screens/IUIManagement.h"
#include "online/api/IRealTimeService.h"
#include "social/api/SocialScreens.h"
#include "social/common/SocialServices.h"

namespace yumbo {
namespace {

using social::Player;

void Tap(Driver& game, std::initializer_list<const char*> widgets) {
    for (const char* widget : widgets) {
        game.WaitUntil([&] { return game.CanTap(widget); }, widget, 10);
        game.Tap(widget);
        game.Wait(0.7);
    }
}

// The tap gives the field the focus, without which the typed text would go elsewhere.
void Write(Driver& game, const char* field, const std::string& text) {
    Tap(game, {field});
    game.Type(text);
}

// Leaves the player on the members' tab of a closed team with two other members.
void FoundTeam(Driver& game) {
    Player().AddCoin(100);
    Tap(game, {"MainMenu/TeamTab"});
    Write(game, "TeamPage/TeamNameField", "Cube Crew");
    Write(game, "TeamPage/TeamDescriptionField", "Friendly blasters who share their lives.");
    Tap(game, {"TeamPage/TeamTypeUp", "TeamPage/Create"});
    Write(game, "InputNameScreen/NicknameField", "Robin");
    Tap(game,
        {"InputNameScreen/Continue", "DialogScreen/Continue", "InternetConnectionScreen/Continue", "TeamPage/Chat"});

    auto server = ServerChoice::Controls();
    // This name is made of wide letters, to show how the pages cope with one that hardly fits.
    const int64_t longName = server.AddPlayer("WWWWWWWWWWWWWWWWWWWW", 120);
    const int64_t friendly = server.AddPlayer("Marigold", 33);
    for (const int64_t member : {longName, friendly}) {
        // The team is closed, so joining only asks. Each request is answered with Yes before the
        // next one is made.
        server.JoinTeam(member, Player().TeamId());
        game.Wait(1);
        Tap(game, {"TeamPage/Yes"});
    }
    // Tests two things in one message: markup must appear as plain text, and a word of 50 letters
    // without a space must be broken to fit.
    server.Say(longName, "<size=300%>Markup</size> does nothing, and a long word breaks: " + std::string(50, 'o'));
    Write(game, "TeamPage/ChatField", "Hello, everyone!");
    Tap(game, {"TeamPage/Send"});
    // The request has to come before the gift, which answers it.
    server.AskForLives(friendly);
    server.GiveLife(longName, friendly);
    // This request is left open on purpose. It is the first of the three that ComeAndGo answers.
    server.JoinTeam(server.AddPlayer("Newcomer", 25), Player().TeamId());
    Tap(game, {"TeamPage/MyTeam"});
}

// The newcomer and two more are let in, and the chat tells of one leaving and of another being removed.
void ComeAndGo(Driver& game) {
    FoundTeam(game);
    Tap(game, {"TeamPage/Chat"});
    auto server = ServerChoice::Controls();
    const int64_t leaving = server.AddPlayer("Juniper", 30);
    const int64_t removed = server.AddPlayer("Heather", 28);
    for (const int64_t member : {leaving, removed}) server.JoinTeam(member, Player().TeamId());
    game.Wait(1);
    // Three answers for three requests: the newcomer's, left over from FoundTeam, and the two just
    // made. Both new members must be in before one can leave and the other be removed.
    Tap(game, {"TeamPage/Yes", "TeamPage/Yes", "TeamPage/Yes"});
    server.Leave(leaving);
    server.Kick(removed);
    game.Wait(1);
}

// The leaderboard asks for a nickname first, so exhibits that show its lists begin with this.
void TakeName(Driver& game) {
    Tap(game, {"MainMenu/LeaderBoardTab"});
    Write(game, "LeaderBoardPage/NicknameField", "Robin");
    Tap(game, {"LeaderBoardPage/Continue"});
}

// Stops the channel only after the team is complete, since the messages in FoundTeam depend on it.
// The page takes a moment to notice, and the details button going dead is the sign that it has.
void GoOffline(Driver& game) {
    FoundTeam(game);
    Service<IRealTimeService>().StopService();
    game.WaitUntil([&] { return !game.CanTap("TeamPage/TeamDetails"); }, "the channel to stop");
}

// A coroutine, because Init can be called only once the screen has arrived. The exhibit drops the
// returned task, so the rest must be able to run without anyone holding it.
Task<> ShowNameChange() {
    (co_await Screens().ShowAsync<IInputNameScreen>(IInputNameScreen::ScreenName))->Init({}, "Robin", 0);
}

Task<> ShowInvite() {
    (co_await Screens().ShowAsync<ISendInviteScreen>(ISendInviteScreen::ScreenName))->Init("AB12CD34");
}

}  // namespace

void AddSocialExhibits(std::vector<Exhibit>& exhibits) {
    // A null prepare means that the taps start from the untouched home page. The level is 40
    // unless given.
    const auto add = [&exhibits](const char* name, void (*prepare)(Driver&), std::vector<const char*> taps,
                                 int level = 40) {
        // Copies everything, since it runs after this function has returned. The widget names are
        // kept as bare pointers, which works because they are string literals.
        const auto show = [=](Driver& game) {
            if (prepare) prepare(game);
            for (const char* widget : taps) Tap(game, {widget});
        };
        exhibits.push_back({name, show, level});
    };
    constexpr const char* kTeamTab = "MainMenu/TeamTab";
    // Has the same taps as TeamPage-create; only level 19 in place of 40 makes the tab show as
    // locked.
    add("TeamPage-locked", nullptr, {kTeamTab}, 19);
    add("TeamPage-create", nullptr, {kTeamTab});
    add("TeamPage-teams", nullptr, {kTeamTab, "TeamPage/Teams"});
    // The answer is arranged before the taps, so that it is waiting when the list of teams is
    // asked for.
    add("TeamPage-noteams",
        [](Driver&) { ServerChoice::Controls().Fail("Team/AvailableTeam", HttpStatusCode::NoContent, 1); },
        {kTeamTab, "TeamPage/Teams"});
    add("TeamPage-search", nullptr, {kTeamTab, "TeamPage/Search"});
    add("TeamPage-chat", FoundTeam, {"TeamPage/Chat"});
    add("TeamPage-asked", FoundTeam, {"TeamPage/Chat", "TeamPage/Ask"});
    add("TeamPage-leaving", ComeAndGo, {});
    add("TeamPage-members", FoundTeam, {"TeamPage/Member#3"});
    add("TeamPage-offline", GoOffline, {});
    add("TeamInfoScreen", nullptr, {kTeamTab, "TeamPage/Teams", "TeamPage/Join"});
    add("MyTeamInfoScreen", FoundTeam, {"TeamPage/TeamDetails"});
    add("EditTeamScreen", FoundTeam, {"TeamPage/TeamDetails", "MyTeamInfoScreen/EditTeamAction"});
    add("SelectBadgeScreen", nullptr, {kTeamTab, "TeamPage/Browse"});
    add("LeaderBoardPage-name", nullptr, {"MainMenu/LeaderBoardTab"});
    add("LeaderBoardPage-players", TakeName, {}, 260);
    add("LeaderBoardPage-local", TakeName, {"LeaderBoardPage/BoardLocal"}, 260);
    add("LeaderBoardPage-teams", TakeName, {"LeaderBoardPage/Teams", "LeaderBoardPage/Team#2"});
    add("LeaderBoardPage-friends", TakeName, {"LeaderBoardPage/BoardFriends"});
    add("InputNameScreen", [](Driver&) { ShowNameChange(); }, {});
    add("SendInviteScreen", [](Driver&) { ShowInvite(); }, {});
}

}  // namespace yumbo
