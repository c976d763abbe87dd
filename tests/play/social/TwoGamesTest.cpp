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

namespace yumbo {
namespace {

using namespace std::chrono_literals;

// One of the programs built beside this one, spoken to in lines.
class Program {
public:
    Program(const std::string& name, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        const int failure = posix_spawn(&_process, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        _socket = ends[0];
        if (failure) throw std::runtime_error("Cannot start " + name);
    }

    ~Program() {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        close(_socket);
    }

    void WriteLine(std::string line) const {
        line += '\n';
        send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
    }

    std::string ReadLine() const {
        std::string line;
        for (char letter; read(_socket, &letter, 1) == 1; line += letter) {
            if (letter == '\n') return line;
        }
        throw std::runtime_error("The program has ended");
    }

private:
    pid_t _process = 0;
    int _socket = -1;
};

class RemoteGame {
public:
    // Games that share a seed would share a device id.
    RemoteGame(const std::string& server, int seed)
        : _drive("drive", {"--data", _data.Path(), "--server", server, "--level", "20", "--seed", std::to_string(seed),
                           "--time", DateTime::SystemUtcNow().ToIso()}) {
        Ask("wait 5");
        while (!Ask("state")["screens"].empty()) {
            Ask("back");
            Ask("wait 2");
        }
    }

    nlohmann::json Ask(const std::string& line) {
        _drive.WriteLine(line);
        auto answer = nlohmann::json::parse(_drive.ReadLine());
        if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer.dump());
        return answer;
    }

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

    // Until a list of `state` holds the entry. What the other game does arrives in real time.
    void WaitFor(const char* list, const std::string& entry) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (;; std::this_thread::sleep_for(5ms)) {
            const nlohmann::json state = Ask("state");
            if (std::ranges::find(state[list], nlohmann::json(entry)) != state[list].end()) return;
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("No " + entry + " in " + state.dump());
            Ask("wait 0.2");
        }
    }

private:
    TemporaryFolder _data;
    Program _drive;
};

TEST(TwoGamesTest, OneFoundsATeamAndTheOtherFindsItJoinsChatsAndGivesALife) {
    const TemporaryFolder serverData;
    const Program server("yumbo-server", {"--data", serverData.Path(), "--port", "0"});
    const std::string greeting = server.ReadLine();
    const std::string address = greeting.substr(greeting.find("http"));
    RemoteGame robin(address, 1), sam(address, 2);

    robin.Tap({"MainMenu/TeamTab"});
    robin.Write("TeamPage/TeamNameField", "Cube Crew");
    robin.Tap({"TeamPage/Create"});
    robin.Write("InputNameScreen/NicknameField", "Robin");
    robin.Tap(
        {"InputNameScreen/Continue", "DialogScreen/Continue", "InternetConnectionScreen/Continue", "TeamPage/Chat"});

    sam.Tap({"MainMenu/TeamTab", "TeamPage/Search"});
    sam.Write("TeamPage/SearchTeamName", "Cub");
    sam.Tap({"TeamPage/FindTeams", "TeamPage/Join", "TeamInfoScreen/ComeIn"});
    sam.Write("InputNameScreen/NicknameField", "Sam");
    sam.Tap({"InputNameScreen/Continue", "DialogScreen/Continue", "TeamPage/Chat"});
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

    for (RemoteGame* game : {&robin, &sam}) EXPECT_EQ(game->Ask("state")["errors"], 0);
}

}  // namespace
}  // namespace yumbo
