// Two `drive` programs on one `yumbo-server`, each in a process of its own.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/DateTime.h"
#include "engine/core/TemporaryFolder.h"
#include "support/HangGuard.h"

namespace yumbo {
namespace {

using namespace std::chrono_literals;

// One of the programs built beside this one, spoken to in lines.
class Program {
public:
    // Starts the program with one end of a socket pair as both its standard input and its standard
    // output, and keeps the other end. Its standard error stays that of the test.
    Program(const std::string& name, std::vector<std::string> arguments) {
        // The program is looked for in the folder of the running test's own executable: only the
        // last part of the path changes. The full path also becomes the program's argv[0].
        arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
        std::vector<char*> argv;
        // These pointers lead into the strings of `arguments`, which must not change until
        // posix_spawn has returned.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        // Both ends close on exec, so no program started later inherits them. The copies that dup2
        // makes at 0 and 1 lack the flag and stay open in the child.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        const int failure = posix_spawn(&_process, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While this process held the child's end, a read would not see the end of the stream
        // after the program's exit, and ReadLine would hang instead of throwing.
        close(ends[1]);
        _socket = ends[0];
        // posix_spawn returns its error number, 0 on success, rather than setting errno.
        if (failure) throw std::runtime_error("Cannot start " + name);
    }

    // The program gets no chance to finish its work. Waiting for it reaps the process, so it is
    // surely gone when the owner goes on to remove its data folder.
    ~Program() {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        close(_socket);
    }

    void WriteLine(std::string line) const {
        line += '\n';
        // MSG_NOSIGNAL keeps a write to an ended program from killing the test with SIGPIPE. The
        // end then shows in ReadLine.
        send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
    }

    // Blocks until a whole line has come and returns it without its newline. Reading one byte at a
    // time takes nothing of the line after it, so no buffer has to be kept between calls.
    std::string ReadLine() const {
        std::string line;
        for (char letter; read(_socket, &letter, 1) == 1; line += letter) {
            if (letter == '\n') return line;
        }
        // Reached at the end of the stream or on a read error; a line begun but not ended is
        // dropped.
        throw std::runtime_error("The program has ended");
    }

private:
    pid_t _process = 0;
    int _socket = -1;
};

// Spoken to in lockstep: each command is one line, and its answer, one line of JSON, is read
// before the next is sent.
class RemoteGame {
public:
    // Games that share a seed would share a device id. The server is the game's own, which answers however slowly a
    // busy machine runs it, so the game's clock waits for each answer as it would for the embedded server's.
    RemoteGame(const std::string& server, int seed)
        : _drive("drive", {"--data", _data.Path(), "--server", server, "--own-server", "--level", "20", "--seed",
                           std::to_string(seed), "--time", DateTime::SystemUtcNow().ToIso()}) {
        // Gives the start 5 s, then closes whatever screens it opened, so that every test begins
        // with none.
        Ask("wait 5");
        ReachHome();
    }

    int Coins() { return Ask("state")["coins"]; }
    int Level() { return Ask("state")["level"]; }

    void ReachHome() {
        constexpr int kMostBacks = 30;
        for (int backs = 0; !Ask("state")["screens"].empty(); ++backs) {
            if (backs == kMostBacks)
                throw std::runtime_error("Screens stay open after 30 backs: " + Ask("state").dump());
            Ask("back");
            Ask("wait 2");
        }
    }

    // An answer without "ok" fails too: the lookup yields null, which is not true.
    nlohmann::json Ask(const std::string& line) {
        _drive.WriteLine(line);
        auto answer = nlohmann::json::parse(_drive.ReadLine());
        if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer.dump());
        return answer;
    }

    // Waits for each button before tapping it, so one list can lead through several screens, each
    // opened by the tap before.
    void Tap(std::initializer_list<std::string> widgets) {
        for (const std::string& widget : widgets) {
            WaitFor("buttons", widget);
            Ask("wait 0.5");
            Ask("tap " + widget);
        }
    }

    void Write(const std::string& field, const std::string& text) {
        Tap({field});
        Ask("type " + text);
    }

    void ScrollTo(const std::string& text) {
        constexpr int kMostDrags = 20;
        // An entry must equal the text as a whole. If 20 drags do not bring it up, WaitFor below
        // gives it its last chance and then throws.
        for (int drags = 0; drags < kMostDrags && std::ranges::count(Ask("state")["texts"], nlohmann::json(text)) == 0;
             ++drags) {
            Ask("drag 270 750 270 350");
            Ask("wait 1");
        }
        WaitFor("texts", text);
    }

    // Until a list of `state` holds the entry. What the other game does arrives in real time, and this game may take it
    // in only after a wait of its own, on its virtual clock: it is given 20 s of that, and in real time a guard against
    // a hang, since a busy machine slows the arrival down by any amount.
    void WaitFor(const char* list, const std::string& entry) {
        constexpr double kPatience = 20;
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        for (double waited = 0;; waited += 0.2) {
            // Kept in a variable, so that the iterators compared below belong to the same list.
            const nlohmann::json state = Ask("state");
            if (std::ranges::find(state[list], nlohmann::json(entry)) != state[list].end()) return;
            // Both limits must have passed. About 100 rounds make up the 20 s, which may take
            // little more than half a second of real time, and the loop then goes on until the
            // guard has run out as well.
            if (waited >= kPatience && std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("No " + entry + " in " + state.dump());
            Ask("wait 0.2");
            std::this_thread::sleep_for(5ms);
        }
    }

private:
    // Declared before the program, which takes its path, and so removed only after the program has
    // been killed.
    TemporaryFolder _data;
    Program _drive;
};

class TwoGamesTest : public testing::Test {
protected:
    // Runs after each test's body, while both games still live, since members are destroyed only
    // after this.
    ~TwoGamesTest() override {
        for (RemoteGame* game : {&robin, &sam}) EXPECT_EQ(game->Ask("state")["errors"], 0);
    }

    void RobinFoundsTeam(bool isClosed) {
        robin.Tap({"MainMenu/TeamTab"});
        robin.Write("TeamPage/TeamNameField", "Cube Crew");
        if (isClosed) robin.Tap({"TeamPage/TeamTypeUp"});
        robin.Tap({"TeamPage/Create"});
        robin.Write("InputNameScreen/NicknameField", "Robin");
        robin.Tap({"InputNameScreen/Continue", "DialogScreen/Continue", "InternetConnectionScreen/Continue",
                   "TeamPage/Chat"});
    }

    // Robin's team must exist by now: "Cub" is the beginning of its name. An open team takes Sam
    // in at once, a closed one leaves him an applicant until Robin taps Yes.
    void SamAsksToJoin() {
        sam.Tap({"MainMenu/TeamTab", "TeamPage/Search"});
        sam.Write("TeamPage/SearchTeamName", "Cub");
        sam.Tap({"TeamPage/FindTeams", "TeamPage/Join", "TeamInfoScreen/ComeIn"});
        sam.Write("InputNameScreen/NicknameField", "Sam");
        sam.Tap({"InputNameScreen/Continue", "DialogScreen/Continue"});
    }

private:
    // The order of these members matters: folder, server, address, games. Destruction goes the
    // other way, so the games end before their server and the server before its folder is removed.
    const TemporaryFolder _serverData;
    const Program _server{"yumbo-server", {"--data", _serverData.Path(), "--port", "0"}};
    // The games need the address in this first line, so they start only once the server has
    // printed it.
    const std::string _greeting = _server.ReadLine();
    // Takes all from "http" to the end of the line; a greeting without it throws here.
    const std::string _address = _greeting.substr(_greeting.find("http"));

protected:
    RemoteGame robin{_address, 1};
    RemoteGame sam{_address, 2};
};

TEST_F(TwoGamesTest, OneFoundsATeamAndTheOtherFindsItJoinsChatsAndGivesALife) {
    RobinFoundsTeam(/*isClosed=*/false);
    SamAsksToJoin();
    sam.Tap({"TeamPage/Chat"});
    sam.Write("TeamPage/ChatField", "Hello, Robin!");
    sam.Ask("enter");
    for (RemoteGame* game : {&robin, &sam}) {
        game->WaitFor("texts", "Hello, Robin!");
        game->WaitFor("texts", "Online: 2 / 2");
    }

    robin.Tap({"TeamPage/Ask"});
    sam.Tap({"TeamPage/Help"});
    for (RemoteGame* game : {&robin, &sam}) game->WaitFor("texts", "1/5");
    robin.Tap({"MainMenu/LivesTab"});
    robin.WaitFor("texts", "sent you a life");
}

TEST_F(TwoGamesTest, AnAccountLogsOutAndInAgainByPasswordAndKeepsItsProgressAndItsTeam) {
    RobinFoundsTeam(/*isClosed=*/false);
    SamAsksToJoin();
    const auto openAccount = [this] {
        // The same button opens the login screen when logged out and a yes-or-no question when
        // logged in.
        robin.Tap({"MainMenu/HomeTab", "MainMenu/Settings", "SettingMainMenuScreen/Account"});
    };
    openAccount();
    robin.Tap({"LoginScreen/Register"});
    robin.Write("RegisterationScreen/Email", "robin@example.org");
    robin.Write("RegisterationScreen/Password", "marmalade7");
    robin.Write("RegisterationScreen/RepeatPassword", "marmalade7");
    robin.Tap({"RegisterationScreen/Register", "DialogScreen/Continue"});
    robin.ReachHome();
    // Taken after registering, so that whatever this changes is already counted.
    const int coins = robin.Coins();
    const int level = robin.Level();

    openAccount();
    robin.Tap({"MessageYesNoScreen/Yes"});
    robin.Ask("wait 5");
    robin.ReachHome();
    // Logging out has put the game back to level 1, so the level compared below must come from
    // logging in.
    EXPECT_EQ(robin.Level(), 1);

    openAccount();
    robin.Write("LoginScreen/Email", "robin@example.org");
    robin.Write("LoginScreen/Password", "marmalade7");
    robin.Tap({"LoginScreen/Login"});
    robin.Ask("wait 5");
    robin.ReachHome();
    EXPECT_EQ(robin.Level(), level);
    EXPECT_EQ(robin.Coins(), coins);

    robin.Tap({"MainMenu/TeamTab", "TeamPage/Chat"});
    robin.WaitFor("texts", "Online: 2 / 2");
    robin.Write("TeamPage/ChatField", "Back again!");
    robin.Ask("enter");
    sam.Tap({"TeamPage/Chat"});
    for (RemoteGame* game : {&robin, &sam}) game->WaitFor("texts", "Back again!");
}

TEST_F(TwoGamesTest, AnApplicantIsAcceptedRenamedAndRemoved) {
    RobinFoundsTeam(/*isClosed=*/true);
    SamAsksToJoin();
    robin.Tap({"TeamPage/Yes", "TeamPage/MyTeam"});
    sam.Ask("wait 20");
    sam.Tap({"DialogScreen/Continue", "InternetConnectionScreen/Continue"});
    sam.WaitFor("texts", "2 / 50");

    // Read just before the renaming, which costs 150 coins.
    const int coins = sam.Coins();
    sam.Tap({"MainMenu/HomeTab", "MainMenu/Settings", "SettingMainMenuScreen/ChangeName"});
    // The field still holds "Sam", and typing adds to it, which makes "Sammy".
    sam.Write("InputNameScreen/NicknameField", "my");
    sam.Tap({"InputNameScreen/Change", "DialogScreen/Continue"});
    EXPECT_EQ(sam.Coins(), coins - 150);
    robin.WaitFor("texts", "Sammy");
    sam.ReachHome();
    sam.Tap({"MainMenu/LeaderBoardTab", "LeaderBoardPage/BoardLocal"});
    sam.ScrollTo("Sammy");

    // Sam has the team page open when he is removed, and it must change by itself to offer
    // founding a team.
    sam.Tap({"MainMenu/TeamTab"});
    robin.Tap({"TeamPage/Member#2", "TeamPage/Kick", "MessageYesNoScreen/Yes"});
    sam.WaitFor("buttons", "TeamPage/CreatTeam");
    robin.WaitFor("texts", "1 / 50");
}

TEST_F(TwoGamesTest, WhenTheLeaderLeavesTheMemberWhoStaysLeadsTheTeam) {
    RobinFoundsTeam(/*isClosed=*/false);
    SamAsksToJoin();
    sam.Tap({"TeamPage/MyTeam"});
    sam.WaitFor("texts", "2 / 50");

    robin.Tap(
        {"TeamPage/MyTeam", "TeamPage/TeamDetails", "MyTeamInfoScreen/LeaveTeamAction", "MessageYesNoScreen/Yes"});
    // The count comes first, so that "Leader" is looked for when only Sam is left.
    sam.WaitFor("texts", "1 / 50");
    sam.WaitFor("texts", "Leader");
    sam.Tap({"TeamPage/TeamDetails"});
    sam.WaitFor("buttons", "MyTeamInfoScreen/EditTeamAction");
}

TEST_F(TwoGamesTest, ASharedCodePaysBothFriends) {
    // Serves for Sam as well: both games start with the same arguments but for the seed and the
    // folder.
    const int coins = robin.Coins();
    robin.Tap({"MainMenu/FreeCoins", "FreeCoinScreen/Invite", "SendInviteScreen/InviteByEmail"});
    robin.Ask("wait 1");
    constexpr std::string_view kLead = "Enter my code ";
    constexpr size_t kCodeLength = 8;
    const std::string shown = robin.Ask("state")["texts"].dump();
    // Without the lead, find gives npos, and adding the lead's 14 characters would wrap round to
    // 13 and cut a wrong code out of the texts.
    ASSERT_NE(shown.find(kLead), std::string::npos);
    robin.ReachHome();

    sam.Tap({"MainMenu/FreeCoins", "FreeCoinScreen/EnterCode"});
    sam.Write("EnterCodeInviteScreen/InviteCodeField", shown.substr(shown.find(kLead) + kLead.size(), kCodeLength));
    sam.Tap({"EnterCodeInviteScreen/InviteRedeem", "DialogScreen/Continue"});
    EXPECT_EQ(sam.Coins(), coins + 50);

    // The inviter asks the server on coming back from a level.
    robin.Ask("start 20");
    robin.Tap({"GameHUD/Options", "GameHUD/Quit", "QuitGameUIScreen/Quit", "TryAgainScreen/Close"});
    robin.WaitFor("buttons", "DialogScreen/Continue");
    EXPECT_EQ(robin.Coins(), coins + 50);  // already saved, in case the game ends with the award on the screen
    robin.Tap({"DialogScreen/Continue"});
    robin.Ask("wait 1");
    // Closing the award must not pay it a second time.
    EXPECT_EQ(robin.Coins(), coins + 50);
}

}  // namespace
}  // namespace yumbo
