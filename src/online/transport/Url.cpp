/*
 * Splits an absolute address into its parts and escapes values that go into one. Parse sends its
 * checks through Require, so that they all fail with the same message. It cuts the authority out
 * first, then takes host and port from that.
 */
#include "online/transport/Url.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace yumbo {
namespace {

void Require(bool isWellFormed) {
    if (!isWellFormed) throw std::invalid_argument("A server address cannot be parsed");
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

Url Url::Parse(std::string_view address) {
    constexpr std::string_view kSeparator = "://";
    const std::size_t schemeEnd = address.find(kSeparator);
    Require(schemeEnd != std::string_view::npos);
    // Read as unsigned, so that bytes above 0x7F do not compare as negative and get refused along
    // with spaces and control characters.
    Require(std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; }));

    Url url;
    const std::string_view scheme = address.substr(0, schemeEnd);
    url.isSecure = scheme == "https" || scheme == "wss";
    Require(url.isSecure || scheme == "http" || scheme == "ws");

    const std::string_view rest = address.substr(schemeEnd + kSeparator.size());
    url.authority = rest.substr(0, rest.find_first_of("/?"));
    url.target = rest.substr(url.authority.size());
    if (!url.target.starts_with('/')) url.target.insert(0, "/");

    const std::size_t colon = url.authority.rfind(':');
    // In "[::1]" the last colon belongs to the address, so a closing bracket at the end means no
    // port.
    const bool hasPort = colon != std::string::npos && !url.authority.ends_with(']');
    url.host = hasPort ? url.authority.substr(0, colon) : url.authority;
    url.port = hasPort ? url.authority.substr(colon + 1) : url.isSecure ? "443" : "80";
    // IsLoopback compares with the bare "::1"; the authority keeps its brackets.
    if (url.host.starts_with('[') && url.host.ends_with(']')) url.host = url.host.substr(1, url.host.size() - 2);
    Require(!url.host.empty() && !url.port.empty() && url.port.find_first_not_of("0123456789") == std::string::npos);
    return url;
}

std::string PercentEncode(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            // One escape per byte: "é" in UTF-8 becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace yumbo
