#include "standins/server/net/AddressKey.h"

#include <algorithm>
#include <array>

#include <arpa/inet.h>

namespace yumbo::server {

std::string AddressKey(std::string_view address) {
    const std::string text(address);
    in6_addr bytes{};
    if (inet_pton(AF_INET6, text.c_str(), &bytes) != 1) return text;

    std::array<char, INET6_ADDRSTRLEN> written{};
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        return inet_ntop(AF_INET, &bytes.s6_addr[12], written.data(), written.size()) ? written.data() : text;
    }
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    return inet_ntop(AF_INET6, &bytes, written.data(), written.size()) ? std::string(written.data()) + "/64" : text;
}

}  // namespace yumbo::server
