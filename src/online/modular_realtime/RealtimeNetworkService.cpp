/*
 * Holds the chat module and its connection in one shared package, to which the static functions
 * forward. The first call to any of them builds the package: it loads the settings, listens to the
 * connection and registers the chat module. Connection events then travel from the connection's
 * signals through the package's handlers to the two public signals. Without settings, starting and
 * stopping just log a message.
 */
#include "online/modular_realtime/RealtimeNetworkService.h"

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "online/modular_realtime/ChatModule.h"
#include "online/modular_realtime/RealTimeService.h"
#include "online/modules/NetworkLogger.h"

namespace yumbo::modular {
namespace {

struct Package : Object {
    Package() {
        const auto config = Assets::Load<RealtimeNetworkConfig>(Assets::kResources, "RealtimeNetworkConfig");
        if (!config) {
            NetworkLogger::LogWarning("RealtimeNetworkService Initialize Failed. RealtimeNetwork-SDK config Missed!");
            // Leaves the chat module without a service, so SendRequest answers its commands with
            // false instead of failing.
            return;
        }
        isInited = true;
        // The handlers are attached before anything can start the connection, so the first attempt
        // is already reported.
        realtimeService.OnConnectedStablished.Add(Bind(this, &Package::OnEstablished));
        realtimeService.OnFailedToConnect.Add(Bind(this, &Package::OnFailed));
        realtimeService.OnConnectionClosed.Add(Bind(this, &Package::OnClosed));
        realtimeService.OnErrorOccurred.Add(Bind(this, &Package::OnError));
        realtimeService.Init(*config);
        // Gives the module the service to send through and registers it there for its responses.
        chatModule.Init(realtimeService);
    }

    void OnEstablished() {
        Log::Info("Connected to server");
        onConnected(true);
    }
    void OnFailed() {
        Log::Info("Can not Connect to server");
        onConnected(false);
    }
    void OnClosed(int code) {
        Log::Info("Connection Lost:{}", code);
        onConnectionLost(code);
    }
    // Errors end in the log; the public signals tell of failed attempts and lost connections.
    void OnError(const std::string& error) { Log::Info("OnError Occurred:{}", error); }

    bool CheckInited() const {
        if (!isInited) Log::Info("RealtimeNetworkService not inited yet!");
        return isInited;
    }

    bool isInited = false;
    // Declared before the service, and so destroyed after it, because the service keeps a
    // reference to the module.
    ChatModule chatModule;
    RealTimeService realtimeService;
    Signal<bool> onConnected;
    Signal<int> onConnectionLost;
};

Package& State() { return Local<Package>(); }

}  // namespace

IChatModule& RealtimeNetworkService::Chat() { return State().chatModule; }

bool RealtimeNetworkService::IsConnected() { return State().realtimeService.IsStarted(); }

bool RealtimeNetworkService::IsConnecting() { return State().realtimeService.IsStarting(); }

void RealtimeNetworkService::StartService() {
    // A default stop token can never be triggered, so StopService is the way to end the
    // connection. The task is not awaited: the outcome arrives through OnConnected.
    if (State().CheckInited()) State().realtimeService.StartService({});
}

void RealtimeNetworkService::StopService() {
    if (State().CheckInited()) State().realtimeService.StopService();
}

Signal<bool>& RealtimeNetworkService::OnConnected() { return State().onConnected; }

Signal<int>& RealtimeNetworkService::OnConnectionLost() { return State().onConnectionLost; }

}  // namespace yumbo::modular
