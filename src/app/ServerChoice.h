// Points the current world at its game server, and runs the built-in one if no other is named.
#pragma once

#include <string>

namespace yumbo {

class ServerChoice {
public:
    // `wanted` is an address, "none" to play offline, or empty for the settings' address or else the built-in server.
    explicit ServerChoice(const std::string& wanted);
};

}  // namespace yumbo
