// What the server counts a client's address as, for its limits. An IPv4 address is one machine, or one network behind
// its router. An IPv6 network hands every machine a /64 to choose addresses from at will, so all of a /64 counts as
// one; an IPv4 address written in IPv6 form counts as itself. Every link-local address lies in the same /64, so that
// /64 would be a whole local network: a link-local address counts as itself.
#pragma once

#include <string>
#include <string_view>

namespace yumbo::server {

// "192.0.2.7" for 192.0.2.7 and ::ffff:192.0.2.7, "2001:db8:0:1::/64" for 2001:db8:0:1:5:6:7:8, "fe80::1" for
// fe80::1%eth0: a scope after the address is dropped. Text that is no address is given back as it is.
std::string AddressKey(std::string_view address);

}  // namespace yumbo::server
