// The connection core of the module-based real-time client: it routes each response to the module that it names.
// RealtimeNetworkService owns it.
#pragma once

#include <map>
#include <string>

#include "engine/core/Signal.h"
#include "online/modular_realtime/IRealTimeService.h"
#include "online/modular_realtime/RealtimeBaseModule.h"
#include "online/modular_realtime/RealtimeNetworkConfig.h"
#include "online/realtime/SocketChannel.h"

namespace yumbo::modular {

// Works in the order Init, RegisterModule, StartService. The object must stay where it was built,
// because its channel holds callbacks that point back to it and to its signals.
class RealTimeService : public Object, public IRealTimeService {
public:
    RealTimeService();
    // The address is read when StartService is called, so new settings affect the next start and
    // not a running connection.
    void Init(RealtimeNetworkConfig config) { _config = std::move(config); }

    bool IsStarted() const override { return _channel.IsStarted(); }
    bool IsStarting() const override { return _channel.IsStarting(); }
    void RegisterModule(RealtimeBaseModule& module) override;
    Task<> StartService(std::stop_token cancellationToken) override;
    Task<> StopService() override { return _channel.StopAsync(); }
    Task<bool> SendMessage(RealtimeRequest request) override;

    Signal<> OnConnectedStablished;
    Signal<> OnFailedToConnect;
    Signal<int> OnConnectionClosed;
    Signal<std::string> OnErrorOccurred;

private:
    ChannelEvents MakeEvents();
    Task<> Dispatch(std::string bytes);

    RealtimeNetworkConfig _config;
    // Refers to modules that live elsewhere; the key is what ModuleId() returned at registration.
    std::map<Modules, Ref<RealtimeBaseModule>> _registeredModules;
    // Stays the last member: its constructor receives references to the signals above, and it is
    // destroyed before them and before the module map that Dispatch searches.
    SocketChannel _channel;
};

}  // namespace yumbo::modular
