/*
 * Derives a whole scenario from one seed: player and network from its remainders, the rest from a
 * Chance started with it. ToString puts the result in one line for traces and faults.
 */
#include "soak/Scenario.h"

#include <fmt/core.h>

#include "soak/Chance.h"

namespace yumbo::soak {
namespace {

// These must match the number of entries in Player and Network, as remainders are cast to them.
constexpr int kPlayers = 3;
constexpr int kNetworks = 4;
constexpr int kLastLevel = 280;
constexpr int kDaysOfCalendar = 90;
constexpr LanguageType kLanguages[] = {LanguageType::English, LanguageType::Frsi, LanguageType::German};
const Vec2 kSizes[] = {{540, 960}, {1080, 2340}, {768, 1024}};

}  // namespace

// Seed 7 gives 7 % 3 = 1, MidGame, and 7 % 4 = 3, Lying.
Scenario::Scenario(uint64_t seed)
    : player(static_cast<Player>(seed % kPlayers)), network(static_cast<Network>(seed % kNetworks)) {
    Chance chance(seed);
    options.seed = seed;
    options.size = chance.Pick(kSizes);
    options.language = chance.Pick(kLanguages);
    options.time = options.time + TimeSpan::FromHours(chance.Range(0, kDaysOfCalendar * 24));
    // The inner draw sets the upper bound, so about half of these players stay at low levels.
    if (player == Player::MidGame) options.level = chance.Range(9, chance.OneIn(2) ? 40 : kLastLevel + 1);
    if (player == Player::League) options.level = kLastLevel + 1;
    if (chance.OneIn(2)) extraCoins = 5000;
}

std::string Scenario::ToString() const {
    return fmt::format("seed {}: {} at level {}, server {}, {}, {}x{}, {}", options.seed, EnumName(player),
                       options.level, EnumName(network), EnumName(*options.language), options.size.x, options.size.y,
                       options.time.ToIso());
}

}  // namespace yumbo::soak
