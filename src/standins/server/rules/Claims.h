// Work under way for a key, such as a sign-up being hashed for a player and an address. While a claim is held, another
// request for the same key is refused at once, rather than hashed in vain and refused afterwards. The request that
// holds a claim lets it go when it is served again with its work done; should it never come back, the claim lapses
// after a minute. The claims live in memory only, on the server's thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace yumbo::server {

class Claims {
public:
    // All of them, or none if any is held.
    bool Take(const std::vector<std::string>& keys, DateTime now);
    void Release(const std::vector<std::string>& keys);

private:
    bool IsHeld(const std::string& key, DateTime now) const;

    std::map<std::string, DateTime> _taken;
};

}  // namespace yumbo::server
