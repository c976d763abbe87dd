#include <gtest/gtest.h>

#include "standins/server/net/AddressKey.h"

namespace yumbo::server {
namespace {

TEST(AddressKeyTest, AnIpv6NetworkCountsAsOneAndIpv4AddressesEachAsOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"::ffff:127.0.0.2", "127.0.0.2"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:0:1:5:6:7:8", "2001:db8:0:1::/64"},
        {"2001:db8:0:1::9", "2001:db8:0:1::/64"},
        {"2001:db8:0:2::9", "2001:db8:0:2::/64"},
        {"::1", "::/64"},
        {"", ""},
    };
    for (const auto& [address, key] : cases) EXPECT_EQ(AddressKey(address), key) << address;
}

// The listener writes a peer's scope after its address. Every machine on a local network has a link-local address in
// the same /64, so each of those counts as itself.
TEST(AddressKeyTest, AScopeIsDroppedAndALinkLocalAddressCountsAsItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"fe80::1%eth0", "fe80::1"},
        {"fe80::1%2", "fe80::1"},
        {"fe80::1", "fe80::1"},
        {"fe80::2", "fe80::2"},
        {"fe80::a:b:c:d%wlan0", "fe80::a:b:c:d"},
        {"febf::1%eth0", "febf::1"},
        {"fec0::1%eth0", "fec0::/64"},
        {"2001:db8:0:1::9%eth0", "2001:db8:0:1::/64"},
        {"fe80::1%", "fe80::1%"},
        {"%eth0", "%eth0"},
        {"eth0%fe80::1", "eth0%fe80::1"},
    };
    for (const auto& [address, key] : cases) EXPECT_EQ(AddressKey(address), key) << address;
}

}  // namespace
}  // namespace yumbo::server
