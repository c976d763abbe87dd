// Where the module-based real-time server is: the settings asset "RealtimeNetworkConfig".
#pragma once

#include <string>

#include "engine/core/Record.h"

namespace yumbo::modular {

enum class ConnectionType { TCP = 1, UDP };
NAMED_ENUM(ConnectionType, TCP, UDP)

enum class ConnectionState { Disconnected, Connecting, Connected, Disconnecting, InitializingApplication };

struct RealtimeNetworkConfig {
    std::string _serverAddress;  // A WebSocket address without its port.
    int _port = 0;
    std::string _appId;  // This and the connection type are carried, not used.
    ConnectionType _connectionType = ConnectionType::TCP;
};
RECORD(RealtimeNetworkConfig, _serverAddress, _port, _appId, _connectionType)

}  // namespace yumbo::modular
