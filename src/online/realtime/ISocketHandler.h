// The main thread's view of a WebSocket: whole messages in and out, and how the connection ended. One handler serves
// one connection after another.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "online/realtime/WebSocketClient.h"

namespace yumbo {

class ISocketHandler {
public:
    virtual ~ISocketHandler() = default;

    // None of the three holds while a connection is closing.
    virtual bool IsOpen() const = 0;
    virtual bool IsClose() const = 0;
    virtual bool IsConnecting() const = 0;

    // Only while IsClose. Gives the failure, if any, and never in the frame of the call.
    virtual Task<std::optional<SocketError>> ConnectAsync(const std::string& address) = 0;
    // Over when the latest connection, or attempt, has ended.
    virtual Task<SocketEnd> ProcessSocket() = 0;

    // A message waits for the next connection if none is open yet, and is lost if one is closing.
    virtual void AttachMessage(std::string message) = 0;
    // In order of arrival. Nothing once the connection is aborted or over; what was not taken by then is dropped.
    virtual Task<std::optional<std::string>> WaitForMessage() = 0;

    // Begins the close handshake, and gives the peer a few seconds to answer.
    virtual void CloseConnection() = 0;
    // Ends the connection without waiting for the peer.
    virtual void ForceAbort() = 0;
};

}  // namespace yumbo
