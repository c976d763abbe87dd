// The parts of an absolute http, https, ws or wss address, and the escaping of values that go into one.
#pragma once

#include <string>
#include <string_view>

namespace yumbo {

struct Url {
    bool isSecure = false;
    std::string authority;  // Host and port as written.
    std::string host;
    std::string port;
    std::string target;  // Path and query; begins with "/".

    // Throws std::invalid_argument. The message leaves the address out, since it may hold a credential.
    static Url Parse(std::string_view address);

    bool IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "::1"; }
};

// Escapes all but RFC 3986's unreserved characters, so the value stays one path segment or one query value.
std::string PercentEncode(std::string_view value);

}  // namespace yumbo
