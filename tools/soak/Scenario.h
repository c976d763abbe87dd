// Who plays a run of random play, and under what conditions. All of it follows from the seed.
#pragma once

#include <cstdint>
#include <string>

#include "drive/Driver.h"
#include "engine/core/Record.h"

namespace yumbo::soak {

enum class Player { New, MidGame, League };
NAMED_ENUM(Player, New, MidGame, League)

// A lying server answers in good form, but now and then with a wild value.
enum class Network { Up, Flapping, Down, Lying };
NAMED_ENUM(Network, Up, Flapping, Down, Lying)

struct Scenario {
    // Any twelve seeds in a row give every player on every network.
    explicit Scenario(uint64_t seed);

    std::string ToString() const;

    Player player;
    Network network;
    uint32_t extraCoins = 0;
    DriveOptions options;
};

}  // namespace yumbo::soak
