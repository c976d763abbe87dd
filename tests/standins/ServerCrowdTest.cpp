// One unfriendly client against everyone else: password guesses and slow work, crowds of connections and channels.
// Whatever it does, an ordinary request is answered within a second.
#include <chrono>
#include <deque>
#include <thread>

#include <fmt/format.h>

#include "online/api/AccountRecords.h"
#include "standins/ServerTest.h"
#include "standins/server/rules/Guesses.h"

namespace yumbo::server {
namespace {

using namespace testing;
using Clock = std::chrono::steady_clock;

class ServerCrowdTest : public ServerTest {
protected:
    static std::string EmailOf(int number) { return fmt::format("player{}@example.org", number); }

    static int Register(const Peer& peer, const std::string& email) {
        return peer
            .Post("Authenticate/Signin/1.0/device/" + peer.token,
                  ToJsonText(PlayerSigninData{peer.id, kPassword, "", email}))
            .status;
    }

    // As the game does at start, with no session.
    int LogIn(const std::string& email, const std::string& password) const {
        return asker.Get("Authenticate/LoginAuthentication/1.0/" + email, {{"Pass", password}}).status;
    }

    // How long the server takes to answer an ordinary request.
    Clock::duration TimeToProbe() const {
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(asker.Get("probe").status, 200);
        return Clock::now() - start;
    }

    static constexpr const char* kPassword = "hunter22";
    const Peer asker{*server, "Asker"};
};

TEST_F(ServerCrowdTest, PasswordsAreHashedWhileTheServerGoesOn) {
    constexpr int kAccounts = 4;
    for (int account = 0; account < kAccounts; ++account) {
        ASSERT_EQ(Register(Peer(*server, fmt::format("Old{}", account)), EmailOf(account)), 200);
    }
    std::deque<Peer> newcomers;
    for (int newcomer = 0; newcomer < 20; ++newcomer) newcomers.emplace_back(*server, fmt::format("New{}", newcomer));

    // Each is a password to hash or to check, some 60 ms of work.
    std::vector<int> statuses(newcomers.size() + Guesses::kFreeForAddress);
    std::vector<std::jthread> clients;
    for (std::size_t client = 0; client < statuses.size(); ++client) {
        clients.emplace_back([&, client] {
            statuses[client] = client < newcomers.size()
                                   ? Register(newcomers[client], EmailOf(100 + static_cast<int>(client)))
                                   : LogIn(EmailOf(static_cast<int>(client % kAccounts)), "wrong1");
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LT(TimeToProbe(), std::chrono::seconds(1));
    clients.clear();
    EXPECT_THAT(std::span(statuses).first(newcomers.size()), Each(200));
    EXPECT_THAT(std::span(statuses).last(Guesses::kFreeForAddress), Each(401));
    Skip(1);
    EXPECT_EQ(LogIn(EmailOf(100), kPassword), 200);
}

TEST_F(ServerCrowdTest, RepeatedWrongPasswordsAreSlowedForTheAccountAndForTheAddress) {
    for (int account = 0; account < 6; ++account) {
        ASSERT_EQ(Register(Peer(*server, fmt::format("Player{}", account)), EmailOf(account)), 200);
    }
    for (int guess = 0; guess < Guesses::kFreeForAccount; ++guess) EXPECT_EQ(LogIn(EmailOf(0), "wrong1"), 401);
    EXPECT_EQ(LogIn(EmailOf(0), "wrong1"), 429);
    EXPECT_EQ(LogIn(EmailOf(0), kPassword), 429);
    EXPECT_EQ(LogIn(EmailOf(1), kPassword), 200);
    Skip(1);
    EXPECT_EQ(LogIn(EmailOf(0), "wrong1"), 401);
    EXPECT_EQ(LogIn(EmailOf(0), kPassword), 429);
    Skip(1);
    EXPECT_EQ(LogIn(EmailOf(0), kPassword), 429);  // Each wait is twice the last.
    Skip(1);
    EXPECT_EQ(LogIn(EmailOf(0), kPassword), 200);
    EXPECT_EQ(LogIn(EmailOf(0), "wrong1"), 401);  // A right one starts the account's count again.

    // Spread over accounts, the guesses from one address are counted together.
    Skip(3600);
    for (int guess = 0; guess < Guesses::kFreeForAddress; ++guess) {
        EXPECT_EQ(LogIn(EmailOf(1 + guess % 4), "wrong1"), 401) << guess;
    }
    EXPECT_EQ(LogIn(EmailOf(5), "wrong1"), 429);
    EXPECT_EQ(LogIn(EmailOf(5), kPassword), 429);
    Skip(1);
    EXPECT_EQ(LogIn(EmailOf(5), kPassword), 200);
}

}  // namespace
}  // namespace yumbo::server
