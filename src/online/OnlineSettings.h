// Where the game server and the two outside services are, and how to talk to them: the settings asset
// "OnlineSettings". An address that is left empty is derived from serverAddress, and a server address given to the
// device replaces them all. With no address anywhere, every call fails as "no connection".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "online/transport/HttpClient.h"

namespace yumbo {

struct OnlineSettings {
    std::string serverAddress;       // The REST base. Ends with "/" once loaded.
    std::string serverUri;           // The team channel. Derived: "ws" below the base.
    std::string probeAddress;        // A page that answers 200. Derived: "probe" below the base.
    std::string zoneAddress;         // The base of the geo-location service. Derived: the server's.
    std::string trustedCertificate;  // The PEM file of a private server, trusted beside the system's roots.
    int timeoutMilliseconds = 20'000;
    int closePatienceMilliseconds = 3'000;  // How long a closing team channel waits for the server's goodbye.
    std::vector<std::string> signingKeys;   // Ten, of sixteen hexadecimal digits each. The server holds the same.

    static OnlineSettings Load();

    // The base of the module APIs on this server: "api" below the REST base.
    std::string ModuleAddress() const;
    HttpOptions Options() const;
};
RECORD(OnlineSettings, serverAddress, serverUri, probeAddress, zoneAddress, trustedCertificate, timeoutMilliseconds,
       closePatienceMilliseconds, signingKeys)

}  // namespace yumbo
