// Brings what happens on a socket's thread to the main thread, through the mailbox and so in order. All its own state
// belongs to the main thread.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Workers.h"
#include "online/realtime/ISocketHandler.h"

namespace yumbo {

class SocketHandler : public Object, public ISocketHandler {
public:
    explicit SocketHandler(HttpOptions options);

    bool IsOpen() const override { return _state == State::Open; }
    bool IsClose() const override { return _state == State::Closed; }
    bool IsConnecting() const override { return _state == State::Connecting; }

    Task<std::optional<SocketError>> ConnectAsync(const std::string& address) override;
    Task<SocketEnd> ProcessSocket() override { return _ended.GetTask(); }
    void AttachMessage(std::string message) override;
    Task<std::optional<std::string>> WaitForMessage() override;
    void CloseConnection() override;
    void ForceAbort() override;

private:
    enum class State { Closed, Connecting, Open, Closing };

    WebSocketClient::Listener MakeListener();
    void Close(std::chrono::milliseconds patience);
    void OnOpened();
    void PoolRecievedMessage(std::string message);
    void OnEnded(SocketEnd end);
    // Keeps a virtual clock still while the server reacts: for as long as it takes if the server is of this process.
    Workers::Busy Hold() const;

    HttpOptions _options;
    std::pair<std::string, Workers::Awaits> _peer{"The team channel", Workers::Awaits::OutsidePeer};
    State _state = State::Closed;
    std::vector<std::string> _sendPool;  // Waiting for a connection.
    std::deque<std::string> _recievePool;
    Promise<std::optional<SocketError>> _connected;
    Promise<SocketEnd> _ended;
    Promise<> _listenerWake;
    std::unique_ptr<WebSocketClient> _webSocket;
};

}  // namespace yumbo
