#include <gtest/gtest.h>

#include "standins/server/rules/Guesses.h"

namespace yumbo::server {
namespace {

constexpr DateTime kStart{638'400'000'000'000'000};

DateTime After(TimeSpan span) { return kStart + span; }

// Turns ahead are counted for the account from each address, and for the address over all accounts: a stranger on a
// machine that the owner once used spends only that machine's turns, and an address with many accounts of its own has
// no more than its share. An hour after the last, they come back.
TEST(GuessesTest, TurnsAheadAreCountedForEachAddress) {
    Guesses guesses;
    for (int turn = 0; turn < Guesses::kPrecedenceForAccount; ++turn) {
        EXPECT_TRUE(guesses.TakePrecedence(1, "friend", kStart)) << turn;
    }
    EXPECT_FALSE(guesses.TakePrecedence(1, "friend", kStart));
    EXPECT_TRUE(guesses.TakePrecedence(1, "home", kStart));
    EXPECT_TRUE(guesses.TakePrecedence(2, "friend", kStart));
    EXPECT_TRUE(guesses.TakePrecedence(1, "friend", After(TimeSpan::FromHours(1))));

    int granted = 0;
    for (int account = 10; account < 10 + 2 * Guesses::kPrecedenceForAddress; ++account) {
        granted += guesses.TakePrecedence(account, "crowd", kStart) ? 1 : 0;
    }
    EXPECT_EQ(granted, Guesses::kPrecedenceForAddress);
}

// Those ahead are ordered by their account's own wrong tries from there, which a right password forgives.
TEST(GuessesTest, TriesAtAnAccountAreThoseFromThere) {
    Guesses guesses;
    for (int typo = 0; typo < 4; ++typo) guesses.Count(1, "home", kStart);
    guesses.Count(1, "elsewhere", kStart);
    guesses.Count(2, "home", kStart);
    EXPECT_EQ(guesses.TriesAt(1, "home", kStart), 4);
    EXPECT_EQ(guesses.TriesAt(1, "elsewhere", kStart), 1);
    EXPECT_EQ(guesses.TriesAt(1, "home", After(TimeSpan::FromHours(1))), 0);
    guesses.Forgive(1, "home");
    EXPECT_EQ(guesses.TriesAt(1, "home", kStart), 0);
}

// The right password forgives the typos made at its account from there, and no tries at other accounts.
TEST(GuessesTest, ARightPasswordForgivesTheTriesAtItsAccount) {
    Guesses guesses;
    for (int typo = 0; typo < 4; ++typo) guesses.Count(1, "home", kStart);
    for (int guess = 0; guess < 3; ++guess) guesses.Count(2, "home", kStart);
    guesses.Count(1, "home", kStart);
    EXPECT_EQ(guesses.TriesFrom("home", kStart), 8);
    guesses.Forgive(1, "home");
    EXPECT_EQ(guesses.TriesFrom("home", kStart), 3);
    guesses.Forgive(1, "home");
    EXPECT_EQ(guesses.TriesFrom("home", kStart), 3);
}

}  // namespace
}  // namespace yumbo::server
