// The local server behind someone who alters what it says: for finding out what the game makes of answers that no sound
// server would give.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/TemporaryFolder.h"
#include "standins/server/Dispatcher.h"

namespace yumbo {

class TamperedServer final : private server::IHandler {
public:
    // Both are called on the server's thread, and may be empty.
    struct Tampering {
        std::function<void(const server::Request&, server::Reply&)> reply;
        std::function<void(std::string& channelMessage)> message;
    };

    // For DriveOptions::prepare: starts `server` unless it runs already, and points the current world at it.
    static void Connect(std::optional<TamperedServer>& server, Tampering tampering);

    // It shares the current world's clock, and may outlive that world.
    explicit TamperedServer(Tampering tampering);
    ~TamperedServer() override;

    // Sends a message of one's own on every open team channel.
    void Broadcast(std::string message);

private:
    class Channel;

    void OnRequest(const server::Request& request, Respond respond) override;
    void OnOpened(const std::shared_ptr<server::IChannel>& channel, const server::Request& upgrade) override;
    void OnMessage(server::IChannel& channel, const std::string& message) override;
    void OnClosed(server::IChannel& channel) override;
    void OnTick() override { _dispatcher.OnTick(); }
    std::string Address() const;

    TemporaryFolder _folder;
    Tampering _tampering;
    server::Dispatcher _dispatcher;
    std::map<server::IChannel*, std::shared_ptr<Channel>> _channels;
    server::Listener _listener;
    std::shared_ptr<void>
        _inProcess;  // Of PeersInProcess: the game waits for its answers as for the built-in server's.
};

}  // namespace yumbo
