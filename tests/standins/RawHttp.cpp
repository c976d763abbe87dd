/*
 * Sends hand-built HTTP requests over a fresh TCP socket bound to a chosen local address, and
 * takes the answer apart. Get and Post put a head together and pass it to Send, which binds,
 * connects, writes, and reads until the peer closes or the wait runs out. Without a usable answer
 * the result keeps its status of 0.
 */
#include "standins/RawHttp.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/HangGuard.h"

namespace yumbo::server {
namespace {

// Either kind of address, with its port.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t size = 0;

    SocketAddress(const std::string& text, std::uint16_t port) {
        auto* four = reinterpret_cast<sockaddr_in*>(&storage);
        auto* six = reinterpret_cast<sockaddr_in6*>(&storage);
        // IPv4 is tried first and IPv6 next, and the one that parses sets both family and size,
        // which bind and connect need to match.
        if (inet_pton(AF_INET, text.c_str(), &four->sin_addr) == 1) {
            four->sin_family = AF_INET;
            four->sin_port = htons(port);
            size = sizeof *four;
        } else if (inet_pton(AF_INET6, text.c_str(), &six->sin6_addr) == 1) {
            six->sin6_family = AF_INET6;
            six->sin6_port = htons(port);
            size = sizeof *six;
        } else {
            throw std::invalid_argument("Not an address: " + text);
        }
    }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

class Socket {
public:
    explicit Socket(int family) : _handle(::socket(family, SOCK_STREAM, 0)) {}
    // Copying is ruled out because two owners would close the same descriptor twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(_handle); }
    int Get() const { return _handle; }

private:
    int _handle;
};

}  // namespace

namespace {

std::string Head(const std::string& request, const std::string& host, const RawHttp::Headers& headers) {
    // A colon marks an IPv6 address, which needs brackets in the Host header: ::1 becomes [::1].
    const bool isIpv6 = host.find(':') != std::string::npos;
    std::string head =
        fmt::format("{} HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n", request, isIpv6 ? '[' + host + ']' : host);
    for (const auto& [name, value] : headers) head += fmt::format("{}: {}\r\n", name, value);
    return head;
}

}  // namespace

RawAnswer RawHttp::Get(const std::string& path, const Headers& headers) const {
    return Send(Head("GET /" + path, _to, headers) + "\r\n");
}

RawAnswer RawHttp::Post(const std::string& path, const std::string& body, const Headers& headers) const {
    return Send(Head("POST /" + path, _to, headers) + fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body));
}

RawAnswer RawHttp::Send(const std::string& bytes) const {
    // Port 0 lets the system pick a free local port.
    const SocketAddress local(_from, 0);
    const SocketAddress remote(_to, _port);
    const Socket socket(local.storage.ss_family);
    const timeval patience{.tv_sec = kHangGuard.count(), .tv_usec = 0};
    setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // A failed bind is a fault of the test's set-up and throws, while a failed connect is an
    // outcome that a test may expect.
    if (bind(socket.Get(), local.Get(), local.size) != 0) throw std::runtime_error("Cannot send from " + _from);
    if (connect(socket.Get(), remote.Get(), remote.size) != 0) return {};
    // With MSG_NOSIGNAL a peer that has already closed causes an error here instead of a signal
    // that ends the process.
    send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);

    std::string answer;
    std::array<char, 4096> chunk{};
    // Ends when the peer closes (0) or on an error or timeout (-1); whatever arrived until then is
    // still parsed.
    for (ssize_t got = 0; (got = recv(socket.Get(), chunk.data(), chunk.size(), 0)) > 0;)
        answer.append(chunk.data(), got);
    const std::size_t bodyStart = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos) return {};
    // "HTTP/1.1 " is nine characters long, so "HTTP/1.1 404 Not Found" gives 404. The 4 skips the
    // blank line's "\r\n\r\n".
    return {std::stoi(answer.substr(9, 3)), answer.substr(bodyStart + 4)};
}

}  // namespace yumbo::server
