// The entry of the module client, a second and smaller REST client whose modules each serve one area of the server.
// It starts itself on first use and lives as long as the world. Without the "NetworkConfig" asset its modules refuse
// every call.
#pragma once

#include "engine/core/Signal.h"
#include "online/api/ICompensationModule.h"
#include "online/api/IGameEventModule.h"

namespace yumbo {

struct NetworkServiceConfig;

enum class NetwordState { NotReachable, NotConnected, Connected };

class NetworkService {
public:
    static IGameEventModule& GameEvent();
    static ICompensationModule& Compensation();

    // Null when the asset is missing.
    static NetworkServiceConfig* Config();

    static NetwordState GetNetwordState();
    static void SetNetwordState(NetwordState state);
    static Signal<NetwordState>& OnNetwordStateChanged();
};

}  // namespace yumbo
