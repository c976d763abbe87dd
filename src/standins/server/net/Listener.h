// Accepts HTTP requests and WebSockets on one port, plain or over TLS, and hands them to a handler on a thread of its
// own. It answers by itself what is malformed or too large, drops peers that stall, and keeps each address to its share
// of the connections (Seats.h).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "standins/server/net/Http.h"

namespace yumbo::server {

struct ListenOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  // 0: any free one.
    // PEM files. With a certificate, only TLS is spoken.
    std::filesystem::path certificate = {};
    std::filesystem::path privateKey = {};
    // From connecting to the end of the request's head, TLS handshake included; then for the rest of the exchange. A
    // peer that takes longer is let go.
    std::chrono::seconds headLimit{5};
    std::chrono::seconds exchangeLimit{20};
};

class Listener {
public:
    static constexpr std::size_t kMaxHeaderBytes = 8 << 10;
    static constexpr std::size_t kMaxBodyBytes = 512 << 10;
    static constexpr std::size_t kMaxMessageBytes = 16 << 10;
    static constexpr int kSlowWorkers = 2;  // Mostly for password hashing, at 16 MB each.

    // Listens from here on. Throws std::runtime_error if the port or the certificate cannot be used.
    Listener(const ListenOptions& options, IHandler& handler);
    // Cuts every connection, without telling the handler.
    ~Listener();

    std::uint16_t Port() const;
    // From any thread: how many peers it has let go so far for sending their request slower than its limits allow.
    std::size_t SlowSendersLetGo() const;
    // From any thread: runs `job` on the listener's, no sooner than after `delay`.
    void Post(std::function<void()> job, std::chrono::milliseconds delay = {});
    // From the listener's thread: runs `work` on one of a few threads kept for slow work, then `then` on the
    // listener's.
    void Offload(std::function<void()> work, std::function<void()> then);

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace yumbo::server
