/*
 * Checks, row by row, which of two copies of a player's progress counts as newer, the device's or
 * the server's. Each row starts from two matching copies, changes one or both and names the
 * expected winner. Where a row changes two fields that pull in opposite directions, it shows which
 * of them is examined first.
 */
#include <gtest/gtest.h>

#include "online/api/PlayerServerData.h"
#include "player/api/PlayerGameDataV2.h"
#include "player/sync/MergeRule.h"

namespace yumbo {
namespace {

// Bans outrank levels: in "new ban" the device is at level 11 against 10 and still loses. Levels
// and leagues outrank coins, and the boost lock outranks the power-up locks. More open power-ups
// win only while coins, stars and boosts agree. Boosts are compared over the length both have, so
// {1} agrees with {1, 2}, but {1, 9} does not.
TEST(MergeRuleTest, FirstDifferenceDecides) {
    using enum NewerCopy;
    struct Case {
        const char* what;
        NewerCopy winner;
        // A plain function pointer suffices because the lambdas in the table capture nothing.
        void (*change)(PlayerGameDataV2& device, PlayerServerData& server);
    };
    // clang-format off
    const Case cases[] = {
        {"equal copies",            Device, [](auto&, auto&) {}},
        {"server a level ahead",    Server, [](auto& d, auto& s) { s.levelIndex++; d.CoinCount++; }},
        {"server behind but rich",  Device, [](auto&, auto& s) { s.levelIndex--; s.coinCount++; }},
        {"server's league ahead",   Server, [](auto& d, auto& s) { s.leagueLevel = 2; d.CoinCount++; }},
        {"server has no league",    Device, [](auto& d, auto&) { d.LeagueLevel = -1; }},
        {"more power-ups open",     Server, [](auto&, auto& s) { s.isPowerUpLock = {false}; }},
        {"but coins differ",        Device, [](auto&, auto& s) { s.isPowerUpLock = {false}; s.coinCount++; }},
        {"but stars differ",        Device, [](auto&, auto& s) { s.isPowerUpLock = {false}; s.earnStarts++; }},
        {"but boosts differ",       Device, [](auto&, auto& s) { s.isPowerUpLock = {false}; s.boostCounts = {1, 9}; }},
        {"boosts only shorter",     Server, [](auto&, auto& s) { s.isPowerUpLock = {false}; s.boostCounts = {1}; }},
        {"negative counts as 0",    Server, [](auto& d, auto& s) { s.isPowerUpLock = {false}; d.CoinCount = -5; }},
        {"boosts open on server",   Server, [](auto& d, auto&) { d.BoostLockState = true; }},
        {"boosts open on device",   Device, [](auto&, auto& s) { s.isBoostLock = true; s.isPowerUpLock = {false}; }},
        {"new ban",                 Server, [](auto& d, auto& s) { s.playerBan = {.ban = true}; d.LevelIndex++; }},
        {"ban lifted",              Server, [](auto& d, auto& s) { s.playerBan.emplace(); d.PlayerBan = {.ban = true}; }},
        {"ban on both sides",       Device, [](auto& d, auto& s) { s.playerBan = d.PlayerBan = {.ban = true}; }},
        {"no record on the server", Device, [](auto& d, auto& s) { s.playerBan.reset(); d.PlayerBan = {.ban = true}; }},
        {"no record on the device", Device, [](auto&, auto& s) { s.playerBan.emplace(); }},
    };
    // clang-format on
    for (const auto& [what, winner, change] : cases) {
        // Both copies are made anew for each row, so no change leaks into the next. They must
        // agree in every compared field, including those left at their defaults, and a tie goes to
        // the device.
        PlayerGameDataV2 device{.LevelIndex = 10, .IsPowerUpLock = {true}, .BoostCounts = {1, 2}};
        PlayerServerData server{.isPowerUpLock = {true}, .boostCounts = {1, 2}, .levelIndex = 10};
        change(device, server);
        EXPECT_EQ(FindoutWhichGameDataIsNewer(device, server), winner) << what;
    }
}

}  // namespace
}  // namespace yumbo
