// The team channel: one WebSocket to the game server, over which both sides send named messages. The online hub owns
// it and turns what happens on it into events; the Team page starts it. It never reconnects by itself.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Record.h"
#include "engine/core/Task.h"

namespace yumbo {

class IRealTimeService {
public:
    // Takes a message's data. The next message waits until the task is over; a failure ends the connection.
    using Method = std::function<Task<>(std::string)>;

    virtual ~IRealTimeService() = default;

    // From a successful connect until just before the close is reported.
    virtual bool IsStarted() const = 0;
    virtual bool IsStarting() const = 0;

    // Throws std::invalid_argument for a name that is taken.
    virtual void RegisterMethod(std::string methodName, Method method) = 0;

    // Does nothing while a connection is opening, open or closing.
    virtual void StartService(std::int64_t playerId, std::string sessionToken, std::string version,
                              std::stop_token cancellationToken = {}) = 0;

    // Over when the connection has ended.
    virtual Task<> StopServiceAsync() = 0;

    // Begins the close handshake and returns at once.
    virtual void StopService() = 0;

    // True once queued. What is queued while no connection runs goes out first on the next one.
    virtual Task<bool> SendMessage(std::string methodName, std::string messageString = {}) = 0;

    template <class Payload>
        requires(!std::is_convertible_v<Payload, std::string>)
    Task<bool> SendMessage(std::string methodName, const Payload& messageContent) {
        return SendMessage(std::move(methodName), ToJsonText(messageContent));
    }
};

}  // namespace yumbo
