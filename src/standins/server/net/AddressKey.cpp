#include "standins/server/net/AddressKey.h"

#include <algorithm>
#include <array>

#include <arpa/inet.h>

namespace yumbo::server {

std::string AddressKey(std::string_view address) {
    const std::string text(address);
    // The scope names the interface that a link-local peer came through, which the address parser does not read.
    const std::size_t scope = text.find('%');
    if (scope != std::string::npos && scope + 1 == text.size()) return text;
    in6_addr bytes{};
    if (inet_pton(AF_INET6, text.substr(0, scope).c_str(), &bytes) != 1) return text;

    std::array<char, INET6_ADDRSTRLEN> written{};
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        return inet_ntop(AF_INET, &bytes.s6_addr[12], written.data(), written.size()) ? written.data() : text;
    }
    const bool isLinkLocal = IN6_IS_ADDR_LINKLOCAL(&bytes);
    if (!isLinkLocal) std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    if (!inet_ntop(AF_INET6, &bytes, written.data(), written.size())) return text;
    return isLinkLocal ? std::string(written.data()) : std::string(written.data()) + "/64";
}

}  // namespace yumbo::server
