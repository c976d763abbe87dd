// The entry of a second, self-contained real-time client, for a server that numbers its modules and commands. The game
// does not start it: teams use the channel in online/realtime. It sets itself up on first use and lives as long as the
// world; without the "RealtimeNetworkConfig" asset it stays idle.
#pragma once

#include "online/modular_realtime/IChatModule.h"

namespace yumbo::modular {

class RealtimeNetworkService {
public:
    static IChatModule& Chat();
    static bool IsConnected();
    static bool IsConnecting();

    static void StartService();
    static void StopService();

    // True when a connection is established, false when an attempt has failed.
    static Signal<bool>& OnConnected();
    // Carries the close code.
    static Signal<int>& OnConnectionLost();
};

}  // namespace yumbo::modular
