// One blocking HTTP(S) exchange, with the server's certificate verified. Both REST clients and the connectivity probes
// stand on it; it keeps no state, so any number may run at once on worker threads.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace yumbo {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    std::chrono::milliseconds timeout = std::chrono::seconds(20);  // For the whole exchange.
    std::string trustedCertificate = {};                           // A PEM file to trust beside the system's roots.
    std::string localAddress = {};  // To send from, as another machine of the network would; empty for any.
    // How long a channel that closes waits for the peer's answer before it cuts the connection.
    std::chrono::milliseconds closePatience = std::chrono::seconds(3);
};

struct HttpRequest {
    std::string url;  // Empty when no server is configured, which reads as "cannot connect".
    HttpHeaders headers = {};
    std::optional<std::string> body = {};  // A body makes it a POST.
    HttpOptions options = {};
};

struct HttpAnswer {
    enum class Failure { None, CannotConnect, Transport, Local };

    Failure failure = Failure::None;
    int status = 0;      // 0 after a failure.
    std::string reason;  // The status line's phrase, or what went wrong.
    std::string body;
};

// Gives up promptly when the game quits. Throws std::invalid_argument for a request that cannot be written: an address
// that does not parse, or a line break in a header.
HttpAnswer Exchange(const HttpRequest& request);

}  // namespace yumbo
