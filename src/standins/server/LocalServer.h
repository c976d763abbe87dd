// The stand-in for the game server: REST, the team channel and the modules on one port, with its state in one SQLite
// file. It serves from construction to destruction on a thread of its own, and needs no world. See docs/server.md.
// While it serves, a game of the same process on a virtual clock waits for each of its answers (PeersInProcess).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "standins/server/net/Listener.h"

namespace yumbo::server {

class Dispatcher;

struct ServerOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    ListenOptions listen = {};
    // Called from any thread. Everything that the server does in time follows it.
    std::function<DateTime()> utcNow = DateTime::SystemUtcNow;
};

class LocalServer {
public:
    // Throws std::runtime_error if it cannot listen. Its files are opened by the first request.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    // Opens the files now, and throws if they cannot be used.
    void Open();

    std::uint16_t Port() const { return _listener.Port(); }
    // As "http://127.0.0.1:40123/".
    const std::string& Address() const { return _address; }

    // The server looks at its clock a few times a second. A clock that runs fast must not wait for that: when work is
    // due, call CatchUp, which lets go of `hold` once the server has done it and sent what it tells of.
    bool HasWorkDue() const;
    void CatchUp(std::shared_ptr<void> hold);

private:
    friend class ServerControls;
    class Relay;

    // Runs `job` on the server's thread, waits for it, and passes on what it throws.
    void Call(const std::function<void(Dispatcher&)>& job);
    void Stall(std::string pathPrefix, std::chrono::milliseconds length);

    std::unique_ptr<Dispatcher> _dispatcher;
    std::unique_ptr<Relay> _relay;
    Listener _listener;
    std::string _address;
    std::shared_ptr<void> _inProcess;
};

}  // namespace yumbo::server
