// Points the current world at its game server, and runs the built-in one if no other is named. That one listens on a
// loopback port, keeps its state in the data folder's "server", and shares the world's clock.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "standins/server/LocalServer.h"
#include "standins/server/ServerControls.h"

namespace yumbo {

class ServerChoice {
public:
    // `wanted` is an address, "none" to play offline, or empty for the settings' address or else the built-in server.
    explicit ServerChoice(const std::string& wanted);

    // Of the current world's built-in server, until it stops. Throws std::logic_error if none runs.
    static server::ServerControls Controls();

    // As if the built-in server were killed, and started again on the same port.
    void Stop() { _server.reset(); }
    void Start();

private:
    std::optional<server::ServerOptions> _options;
    std::shared_ptr<server::LocalServer> _server;
};

}  // namespace yumbo
