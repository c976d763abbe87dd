// HTTP written by hand over a plain socket, from a loopback address of the test's choosing, as a client on another
// machine of the network would send it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace yumbo::server {

struct RawAnswer {
    int status = 0;  // 0 if there was no answer.
    std::string body;
};

class RawHttp {
public:
    // `from` is 127.0.0.2 and up, or ::1 for a server on it.
    RawHttp(std::string from, std::string to, std::uint16_t port)
        : _from(std::move(from)), _to(std::move(to)), _port(port) {}
    RawHttp(std::string from, std::uint16_t port) : RawHttp(std::move(from), "127.0.0.1", port) {}

    using Headers = std::vector<std::pair<std::string, std::string>>;

    RawAnswer Get(const std::string& path, const Headers& headers = {}) const;
    RawAnswer Post(const std::string& path, const std::string& body, const Headers& headers = {}) const;
    // One exchange on a connection of its own.
    RawAnswer Send(const std::string& bytes) const;

private:
    std::string _from;
    std::string _to;
    std::uint16_t _port;
};

}  // namespace yumbo::server
