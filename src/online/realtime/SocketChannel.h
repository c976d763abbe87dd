// The life of a message channel, whatever its messages mean: connect, hand each message to one dispatcher and wait for
// it, and report the end exactly once. Both real-time services own one. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/Object.h"
#include "online/realtime/ISocketHandler.h"

namespace yumbo {

struct ChannelEvents {
    std::function<void()> onConnect;
    // The number in the peer's close frame, else 0. For a failed attempt: 401 if the upgrade was refused, else 404.
    std::function<void(int)> onClose;
    std::function<void(const std::string&)> onError;
    // Comes before the others, with the attempt's failure if any.
    std::function<void(const std::optional<SocketError>&)> onAttempted = [](const auto&) {};
};

class SocketChannel : public Object {
public:
    // What the dispatcher throws ends the connection.
    using Dispatcher = std::function<Task<>(std::string)>;

    SocketChannel(HttpOptions options, ChannelEvents events, Dispatcher dispatch);

    bool IsStarted() const { return _isStarted; }
    bool IsStarting() const { return _socketHandler->IsConnecting(); }

    // Over once the end has been reported. Does nothing while an earlier connection lasts.
    Task<> Run(std::string address, std::stop_token cancellationToken);
    void Send(std::string message) { _socketHandler->AttachMessage(std::move(message)); }

    // Both also call off an attempt to connect.
    void Stop() { _socketHandler->CloseConnection(); }
    Task<> StopAsync();

    void ReportError(const std::string& error) const { _events.onError(error); }

private:
    void ReportFailedAttempt(const SocketError& failure) const;
    Task<> DispatchLoop();

    ChannelEvents _events;
    Dispatcher _dispatch;
    std::unique_ptr<ISocketHandler> _socketHandler;
    bool _isStarted = false;
};

}  // namespace yumbo
