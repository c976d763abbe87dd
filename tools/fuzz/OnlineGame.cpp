/*
 * Starts the game against a server whose replies pass through a hook. While a body is set, the
 * hook overwrites each reply with OK and that body; a mutex guards it between hook and setter.
 */
#include "fuzz/OnlineGame.h"

namespace yumbo::fuzz {

OnlineGame::OnlineGame() {
    constexpr int kLevelWithEveryFeature = 60;
    const auto replace = [this](const server::Request&, server::Reply& reply) {
        const std::scoped_lock lock(_mutex);
        if (_answer) reply = {server::Status::OK, *_answer};
    };
    _game.emplace(DriveOptions{.level = kLevelWithEveryFeature, .server = "none", .prepare = [=, this] {
                                   TamperedServer::Connect(_server, {replace});
                               }});
    _game->ReachHome();
}

void OnlineGame::SetAnswer(std::optional<std::string> body) {
    const std::scoped_lock lock(_mutex);
    _answer = std::move(body);
}

}  // namespace yumbo::fuzz
