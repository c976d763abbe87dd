/*
 * Runs a local server whose answers can be altered before the game gets them. Requests and channel
 * events pass from the listener to the dispatcher. Replies go through the reply hook on their way
 * back, and channel messages through a Channel wrapper that applies the message hook. The
 * dispatcher deals only with wrappers, while the map ties each one to its real channel.
 */
#include "drive/TamperedServer.h"

#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/core/Workers.h"
#include "engine/core/World.h"
#include "online/transport/PeersInProcess.h"

namespace yumbo {

using namespace server;

// What the rules take for a client's channel. Like them, it does not keep the real one alive.
class TamperedServer::Channel final : public IChannel {
public:
    Channel(std::weak_ptr<IChannel> real, const Tampering& tampering) : _real(std::move(real)), _tampering(tampering) {}

    void Send(std::string message) override {
        if (_tampering.message) _tampering.message(message);
        if (const auto real = _real.lock()) real->Send(std::move(message));
    }
    void Close(Status reason) override {
        if (const auto real = _real.lock()) real->Close(reason);
    }

private:
    std::weak_ptr<IChannel> _real;
    const Tampering& _tampering;
};

// A server that already runs keeps its old hooks: the new tampering is then dropped, and only the
// address is set again for the current world.
void TamperedServer::Connect(std::optional<TamperedServer>& server, Tampering tampering) {
    if (!server) server.emplace(std::move(tampering));
    World::Current().Outside().serverAddress = server->Address();
}

std::string TamperedServer::Address() const { return fmt::format("http://127.0.0.1:{}/", _listener.Port()); }

// The listener is built after the dispatcher it feeds, and _inProcess after both, because
// Address() needs the port of a finished listener.
TamperedServer::TamperedServer(Tampering tampering)
    : _tampering(std::move(tampering)),
      _dispatcher({.dataFolder = _folder.Path(),
                   .assetFolder = Device::AssetFolder(),
                   .utcNow = World::Current().Outside().utcNow}),
      _listener({}, *this),
      _inProcess(PeersInProcess::Add(Address())) {}

TamperedServer::~TamperedServer() = default;

void TamperedServer::Broadcast(std::string message) {
    // The messages go through the wrappers, so the message hook alters a broadcast too.
    _listener.Post([this, message = std::move(message), hold = Workers::MarkBusy()] {
        for (const auto& [real, channel] : _channels) channel->Send(message);
    });
}

void TamperedServer::OnRequest(const Request& request, Respond respond) {
    _dispatcher.OnRequest(request, [this, request, respond = std::move(respond)](Reply reply) {
        if (_tampering.reply) _tampering.reply(request, reply);
        respond(std::move(reply));
    });
}

void TamperedServer::OnOpened(const std::shared_ptr<IChannel>& channel, const Request& upgrade) {
    _dispatcher.OnOpened(_channels[channel.get()] = std::make_shared<Channel>(channel, _tampering), upgrade);
}

void TamperedServer::OnMessage(IChannel& channel, const std::string& message) {
    _dispatcher.OnMessage(*_channels.at(&channel), message);
}

void TamperedServer::OnClosed(IChannel& channel) {
    // Extracting keeps the wrapper alive until the dispatcher has finished with it. A channel that
    // is not in the map is ignored.
    if (const auto closed = _channels.extract(&channel)) _dispatcher.OnClosed(*closed.mapped());
}

}  // namespace yumbo
