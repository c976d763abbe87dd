// The whole game at its home page, signed in to a server whose words a target can replace.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "drive/Driver.h"
#include "drive/TamperedServer.h"

namespace yumbo::fuzz {

class OnlineGame {
public:
    OnlineGame();

    Driver& Game() { return *_game; }
    TamperedServer& Server() { return *_server; }
    // From now on every request succeeds with this body; with none, the server speaks for itself again.
    void SetAnswer(std::optional<std::string> body);

private:
    std::mutex _mutex;
    std::optional<std::string> _answer;
    std::optional<TamperedServer> _server;
    std::optional<Driver> _game;
};

}  // namespace yumbo::fuzz
