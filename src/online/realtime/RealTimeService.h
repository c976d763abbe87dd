// The team channel: named messages in RealTimeMessage envelopes, each handed to the method registered under its name.
// The online hub owns it; it registers itself as IRealTimeService.
#pragma once

#include <map>

#include "engine/core/Object.h"
#include "online/api/IRealTimeService.h"
#include "online/realtime/SocketChannel.h"

namespace yumbo {

class RealTimeService : public Object, public IRealTimeService {
public:
    RealTimeService(std::string uri, HttpOptions options, ChannelEvents events);

    bool IsStarted() const override { return _channel.IsStarted(); }
    bool IsStarting() const override { return _channel.IsStarting(); }
    void RegisterMethod(std::string methodName, Method method) override;
    void StartService(std::int64_t playerId, std::string sessionToken, std::string version,
                      std::stop_token cancellationToken) override;
    Task<> StopServiceAsync() override { return _channel.StopAsync(); }
    void StopService() override { _channel.Stop(); }
    Task<bool> SendMessage(std::string methodName, std::string messageString) override;

private:
    Task<> Dispatch(std::string bytes);

    std::string _serverUri;
    std::map<std::string, Method> _methodTable;
    SocketChannel _channel;
};

}  // namespace yumbo
