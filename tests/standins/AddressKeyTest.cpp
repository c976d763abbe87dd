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
        {"fe80::1", "fe80::/64"},
        {"::1", "::/64"},
        {"", ""},
    };
    for (const auto& [address, key] : cases) EXPECT_EQ(AddressKey(address), key) << address;
}

}  // namespace
}  // namespace yumbo::server
