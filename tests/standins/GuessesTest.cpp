#include <gtest/gtest.h>

#include "standins/server/rules/Guesses.h"

namespace yumbo::server {
namespace {

constexpr DateTime kStart{638'400'000'000'000'000};

DateTime After(TimeSpan span) { return kStart + span; }

// Only a right log-in to the account, from that very address, puts a password ahead: a stranger who logs in to an
// account of its own gains nothing for anyone else's, and an owner who uses precedence too often, or not for a month,
// waits as others do.
TEST(GuessesTest, APasswordGoesAheadOnlyFromWhereItsAccountLoggedInLately) {
    Guesses guesses;
    guesses.Know(1, "home", kStart);
    guesses.Know(2, "stranger", kStart);
    EXPECT_FALSE(guesses.TakePrecedence(1, "stranger", kStart));
    EXPECT_FALSE(guesses.TakePrecedence(2, "home", kStart));
    EXPECT_FALSE(guesses.TakePrecedence(3, "home", kStart));

    for (int check = 0; check < Guesses::kPrecedenceForAccount; ++check) {
        EXPECT_TRUE(guesses.TakePrecedence(1, "home", kStart)) << check;
        guesses.Know(1, "home", kStart);  // Right ones do not renew it.
    }
    EXPECT_FALSE(guesses.TakePrecedence(1, "home", kStart));
    EXPECT_TRUE(guesses.TakePrecedence(1, "home", After(TimeSpan::FromHours(1))));

    EXPECT_TRUE(guesses.TakePrecedence(2, "stranger", After(TimeSpan::FromDays(29))));
    EXPECT_FALSE(guesses.TakePrecedence(2, "stranger", After(TimeSpan::FromDays(30))));
}

// An account remembers its newest few addresses, so that a stranger cannot grow what the server keeps.
TEST(GuessesTest, AnAccountKeepsItsNewestAddresses) {
    Guesses guesses;
    for (int address = 0; address < 20; ++address) {
        guesses.Know(1, "address" + std::to_string(address), After(TimeSpan::FromSeconds(address)));
    }
    const DateTime now = After(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(guesses.TakePrecedence(1, "address3", now));
    EXPECT_TRUE(guesses.TakePrecedence(1, "address4", now));
    EXPECT_TRUE(guesses.TakePrecedence(1, "address19", now));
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
