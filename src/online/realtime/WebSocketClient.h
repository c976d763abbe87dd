// One WebSocket connection (ws or wss, certificate verified), served by a thread of its own. It starts connecting when
// it is made and is never reused. No call blocks, except that the destructor gives an open socket a moment to say
// goodbye.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "online/transport/HttpClient.h"
#include "online/transport/Url.h"

namespace yumbo {

struct SocketError {
    enum class Kind {
        Network,
        UpgradeRefused,  // The server answered the opening handshake, but did not accept it.
        CalledOff,       // This side closed before the connection was open.
    };

    std::string message;
    Kind kind = Kind::Network;
};

struct SocketEnd {
    std::optional<SocketError> error;  // None when either side closed on purpose.
    std::string closeDescription;      // The text of the peer's close frame.
};

class WebSocketClient {
public:
    // Called on the socket's thread, in this order. onEnded comes last and always, also when connecting failed.
    struct Listener {
        std::function<void()> onOpened;
        std::function<void(std::string)> onMessage;
        std::function<void(SocketEnd)> onEnded;
    };

    // Anything that the caller wants kept alive until the server has reacted, or has had a fair time to.
    using Hold = std::shared_ptr<void>;

    // The options' time-out bounds connecting.
    WebSocketClient(Url url, HttpOptions options, Listener listener, Hold hold);
    ~WebSocketClient();

    // As one binary frame.
    void Send(std::string message, Hold hold);

    // Sends a close frame, and cuts the connection if the peer has not answered within `patience`.
    void Close(std::chrono::milliseconds patience, Hold hold = {});

private:
    struct Runner;
    std::unique_ptr<Runner> _runner;
};

}  // namespace yumbo
