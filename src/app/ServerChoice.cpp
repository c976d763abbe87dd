/*
 * Settles the server address when a ServerChoice is made, and starts the built-in server if no
 * other is named. ServerChoice owns that server; BuiltInServer only watches it and lets it catch
 * up in the Cleanup phase. The constructor writes into the current world's environment, so a world
 * must exist first.
 */
#include "app/ServerChoice.h"

#include <stdexcept>

#include "engine/core/Workers.h"
#include "engine/core/World.h"
#include "online/OnlineSettings.h"

namespace yumbo {
namespace {

// Keeps the built-in server in step with the world's clock, however fast that runs.
struct BuiltInServer : System {
    void Run(Phase phase) override {
        if (phase != Phase::Cleanup) return;
        const auto running = server.lock();
        if (running && running->HasWorkDue())
            running->CatchUp(Workers::MarkBusy({}, "The built-in server's work on its clock"));
    }

    // Weak, so that Stop can end the server although this system lives on.
    std::weak_ptr<server::LocalServer> server;
};

}  // namespace

ServerChoice::ServerChoice(const std::string& wanted) {
    if (wanted == "none") return;
    Environment& outside = World::Current().Outside();
    outside.serverAddress = wanted;
    if (!OnlineSettings::Load().serverAddress.empty()) return;

    _options = {
        .dataFolder = outside.dataFolder / "server", .assetFolder = outside.assetFolder, .utcNow = outside.utcNow};
    Start();
    outside.serverAddress = _server->Address();
}

server::ServerControls ServerChoice::Controls() {
    const auto running = Local<BuiltInServer>().server.lock();
    if (!running) throw std::logic_error("The built-in server is not running");
    return server::ServerControls(*running);
}

void ServerChoice::Start() {
    if (!_options) throw std::logic_error("The game does not use the built-in server");
    if (_server) return;
    _server = std::make_shared<server::LocalServer>(*_options);
    // Keeps the port for later starts: if the first one got 40123, a start after Stop asks for
    // 40123 again, and the address given to the world still fits.
    _options->listen.port = _server->Port();
    Local<BuiltInServer>().server = _server;
}

}  // namespace yumbo
