// One unfriendly client against everyone else: password guesses and slow work, crowds of connections and channels.
// Whatever it does, an ordinary request finds room, and waits neither for the slow work nor for a stalled client. What
// came first is read from the server's own record, never from how long something took, so that it holds at any speed.
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "online/api/AccountRecords.h"
#include "standins/RawHttp.h"
#include "standins/ServerTest.h"
#include "standins/server/net/Listener.h"
#include "standins/server/net/Seats.h"
#include "standins/server/rules/Guesses.h"
#include "standins/server/rules/KnownAddresses.h"
#include "standins/server/rules/Presence.h"
#include "standins/server/store/Secrets.h"
#include "support/HangGuard.h"

namespace yumbo::server {
namespace {

using namespace testing;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Sends what it is given, and no more: a request may be left half sent. It may come from another loopback address, as
// another machine's would.
class RawClient {
public:
    RawClient(std::uint16_t port, const std::string& bytes, const char* from = "127.0.0.1")
        : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{AF_INET, 0, {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (bind(_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
            connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { close(_socket); }

    // The first line of the answer, which comes unless the server hangs.
    std::string StatusLine() const {
        const timeval patience{kHangGuard.count(), 0};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string answer;
        std::array<char, 512> got{};
        while (answer.find('\r') == std::string::npos) {
            const ssize_t count = recv(_socket, got.data(), got.size(), 0);
            if (count <= 0) break;
            answer.append(got.data(), static_cast<std::size_t>(count));
        }
        return answer.substr(0, answer.find('\r'));
    }

    // Whether an answer has come, without reading it.
    bool HasAnswer() const {
        char first = 0;
        return recv(_socket, &first, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    // Whether the server still holds the connection, having read what it has said.
    bool IsHeld() const {
        std::array<char, 4096> unread{};
        while (true) {
            const ssize_t got = recv(_socket, unread.data(), unread.size(), MSG_DONTWAIT);
            if (got <= 0) return got < 0 && errno == EAGAIN;
        }
    }

private:
    int _socket;
};

// A crowd needs more files than a process may open by default.
void AllowFiles(rlim_t count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(count, limit.rlim_max));
    setrlimit(RLIMIT_NOFILE, &limit);
}

class ServerCrowdTest : public ServerTest {
protected:
    static std::string EmailOf(int number) { return fmt::format("player{}@example.org", number); }

    int Register(const Peer& peer, const std::string& email, const std::string& from = "127.0.0.1") const {
        return RawHttp(from, server->Port())
            .Post("Authenticate/Signin/1.0/device/" + peer.token,
                  ToJsonText(PlayerSigninData{peer.id, kPassword, "", email}))
            .status;
    }

    // As the game does at start, with no session.
    int LogIn(const std::string& email, const std::string& password) const {
        return asker.Get("Authenticate/LoginAuthentication/1.0/" + email, {{"Pass", password}}).status;
    }
    // The same from another machine.
    int LogInFrom(const std::string& address, const std::string& email, const std::string& password) const {
        return RawHttp(address, server->Port())
            .Get("Authenticate/LoginAuthentication/1.0/" + email, {{"Pass", password}})
            .status;
    }

    // A stalled client is let go only at the listener's limits, which these set far beyond the tests' guard against a
    // hang: none is let go while a test runs, however slow the machine, and a request that waits for one to go fails
    // by the guard.
    void HoldStalledClients() {
        options.listen.headLimit = options.listen.exchangeLimit = 10 * kHangGuard;
        RestartServer();
    }

    // An ordinary request from the crowd's own address, which must not wait for a seat to come free: it is answered
    // before the listener has let any stalled client go.
    void ExpectProbeFindsRoom() {
        EXPECT_EQ(asker.Get("probe").status, 200);
        EXPECT_EQ(Controls().SlowSendersLetGo(), 0) << "A stalled client was let go before the probe was answered";
    }

    // The same player on several devices, as far as the server can tell, each with its channel open.
    void AddDevices(std::deque<Peer>& devices, const Peer& player, int count) const {
        for (int device = 0; device < count; ++device) {
            Peer& peer = devices.emplace_back(*server, fmt::format("{}Device{}", player.Id(), devices.size()));
            std::tie(peer.id, peer.token) = std::tie(player.id, player.token);
            peer.Open();
        }
    }

    // Asks for the team channel of a player who is in a team.
    static std::string UpgradeFor(const Peer& player) {
        return fmt::format(
            "GET /ws?SessionToken={}&PlayerId={} HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
            player.token, player.id);
    }

    // Machines on a network of their own that each send one wrong password for an account, the most that each may
    // have checked at a time, and are read by the server: its record then shows each of them waiting or begun.
    std::deque<RawClient> GuessFromCrowd(int machines, const std::function<std::string(int)>& emailOf,
                                         int network = 1) {
        std::deque<RawClient> guessers;
        for (int machine = 0; machine < machines; ++machine) {
            guessers.emplace_back(server->Port(), GuessAt(emailOf(machine)), AddressOf(network, machine).c_str());
        }
        AwaitWaiting(fmt::format("127.{}.", network), machines);
        return guessers;
    }
    std::deque<RawClient> GuessFromCrowd(int machines, const std::string& email, int network = 1) {
        return GuessFromCrowd(machines, [&](int) { return email; }, network);
    }
    static std::string GuessAt(const std::string& email) {
        return fmt::format("GET /Authenticate/LoginAuthentication/1.0/{} HTTP/1.1\r\nHost: x\r\nPass: wrong1\r\n\r\n",
                           email);
    }
    // Of a network 127.N.0.0/16.
    static std::string AddressOf(int network, int machine) {
        return fmt::format("127.{}.{}.{}", network, machine / 250, 1 + machine % 250);
    }

    // Reads the server's record of its slow work until the part of it not read before shows what `isSeen` looks for. A
    // machine as loaded as any takes a small part of the guard against a hang to send what a test awaits.
    void AwaitSteps(const std::function<bool(std::span<const SlowWorkStep>)>& isSeen, std::string_view what) {
        const std::size_t first = steps.size();
        const Clock::time_point start = Clock::now();
        while (!isSeen(std::span(steps).subspan(first))) {
            ASSERT_LT(Clock::now() - start, kHangGuard) << "The server never " << what;
            std::this_thread::sleep_for(10ms);
            std::ranges::move(Controls().TakeSlowWorkSteps(), std::back_inserter(steps));
        }
    }
    // How many pieces of slow work for requests from addresses and to paths that begin so have waited.
    static std::size_t WaitsIn(std::span<const SlowWorkStep> record, std::string_view addresses,
                               std::string_view paths = "/") {
        return std::ranges::count_if(record, [&](const SlowWorkStep& step) {
            return step.kind == SlowWorkStep::Waits && step.address.starts_with(addresses) &&
                   step.target.starts_with(paths);
        });
    }
    void AwaitWaiting(std::string_view addresses, int count, std::string_view paths = "/") {
        AwaitSteps(
            [&](std::span<const SlowWorkStep> record) {
                return std::cmp_greater_equal(WaitsIn(record, addresses, paths), count);
            },
            fmt::format("read {} requests from {} to {}", count, addresses, paths));
    }

    // Sends what `ask` sends from the address while the slow work is held, waits until the server has read it, and then
    // lets the work begin: every request is read before any check begins, as on a machine too slow to begin one sooner.
    // Gives the status of the answer.
    int AskWhileHeld(const std::string& from, const std::function<int()>& ask) {
        int status = 0;
        {
            const std::jthread asking([&] { status = ask(); });
            AwaitWaiting(from, 1);
            Controls().HoldSlowWork(false);
        }
        return status;
    }

    // Sends the requests that `ask` sends from the address, all at once while the slow work is held, and lets the work
    // begin once each of them has either waited or been answered: so none comes after the work of another has ended,
    // at any speed. Gives how many were answered with each status.
    std::map<int, int> AskAllWhileHeld(const std::string& from, int count, const std::function<int(int)>& ask) {
        std::vector<int> statuses(static_cast<std::size_t>(count));
        std::atomic<int> answered = 0;
        Controls().HoldSlowWork(true);
        {
            std::vector<std::jthread> clients;
            for (int client = 0; client < count; ++client) {
                clients.emplace_back([&, client] {
                    statuses[static_cast<std::size_t>(client)] = ask(client);
                    ++answered;
                });
            }
            AwaitSteps(
                [&](std::span<const SlowWorkStep> record) {
                    return std::cmp_greater_equal(WaitsIn(record, from) + static_cast<std::size_t>(answered.load()),
                                                  count);
                },
                fmt::format("read {} requests from {}", count, from));
            Controls().HoldSlowWork(false);
        }
        std::map<int, int> tally;
        for (const int status : statuses) ++tally[status];
        return tally;
    }

    // Where a password for the account from there came in the order of the server's slow work: what else waited as it
    // began to wait, and how much else began after that and before it, in all and from each address.
    struct Turn {
        bool isBegun = false;
        std::size_t waitingThen = 0;
        std::size_t begunBefore = 0;
        std::map<std::string, int> begunFrom = {};
    };
    // The request is named by its address and the last part of its path: an e-mail address, or a sign-up's token.
    Turn TurnOf(const std::string& address, const std::string& lastPart) {
        std::ranges::move(Controls().TakeSlowWorkSteps(), std::back_inserter(steps));
        const auto isAsked = [&](const SlowWorkStep& step) {
            return step.address == address && step.target.ends_with('/' + lastPart);
        };
        const auto last = std::find_if(steps.rbegin(), steps.rend(), [&](const SlowWorkStep& step) {
            return step.kind == SlowWorkStep::Waits && isAsked(step);
        });
        Turn turn;
        if (last == steps.rend()) return turn;
        turn.waitingThen = last->waiting;
        for (const SlowWorkStep& step : std::ranges::subrange(last.base(), steps.end())) {
            if (step.kind != SlowWorkStep::Begins) continue;
            if (isAsked(step)) {
                turn.isBegun = true;
                break;
            }
            ++turn.begunBefore;
            ++turn.begunFrom[step.address];
        }
        steps.clear();
        return turn;
    }

    static constexpr const char* kPassword = "hunter22";
    const Peer asker{*server, "Asker"};
    std::vector<SlowWorkStep> steps;
};

TEST_F(ServerCrowdTest, PasswordsAreHashedWhileTheServerGoesOn) {
    constexpr int kAccounts = 4;
    for (int account = 0; account < kAccounts; ++account) {
        ASSERT_EQ(Register(Peer(*server, fmt::format("Old{}", account)), EmailOf(account)), 200);
    }
    std::deque<Peer> newcomers;
    for (int newcomer = 0; newcomer < 20; ++newcomer) newcomers.emplace_back(*server, fmt::format("New{}", newcomer));
    Controls().TakeSlowWorkSteps();

    // Each is a password to hash or to check, some 60 ms of work. The newcomers are each on a machine of their own.
    std::vector<int> statuses(newcomers.size() + Guesses::kFreeForAddress);
    std::vector<std::jthread> clients;
    for (std::size_t client = 0; client < statuses.size(); ++client) {
        clients.emplace_back([&, client] {
            if (client < newcomers.size()) {
                statuses[client] = Register(newcomers[client], EmailOf(100 + static_cast<int>(client)),
                                            fmt::format("127.0.0.{}", 10 + client));
            } else {
                statuses[client] = LogIn(EmailOf(static_cast<int>(client % kAccounts)), "wrong1");
            }
        });
    }
    AwaitWaiting("127.0.0.", static_cast<int>(newcomers.size()), "/Authenticate/Signin");
    EXPECT_EQ(asker.Get("probe").status, 200);
    clients.clear();
    EXPECT_THAT(std::span(statuses).first(newcomers.size()), Each(200));
    // From one address, one password is checked at a time and the others meanwhile are refused.
    EXPECT_THAT(std::span(statuses).last(Guesses::kFreeForAddress), AllOf(Each(AnyOf(401, 429)), Contains(401)));
    // Every sign-up was hashed beside the server's thread, by its few threads for slow work.
    std::ranges::move(Controls().TakeSlowWorkSteps(), std::back_inserter(steps));
    const auto signUps = std::ranges::count_if(steps, [](const SlowWorkStep& step) {
        return step.kind == SlowWorkStep::Begins && step.target.starts_with("/Authenticate/Signin");
    });
    EXPECT_EQ(signUps, newcomers.size());
    for (const SlowWorkStep& step : steps) {
        if (step.kind == SlowWorkStep::Begins) EXPECT_LT(step.underWay, Listener::kSlowWorkers) << step.target;
    }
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

TEST_F(ServerCrowdTest, GuessesFromElsewhereNeverKeepTheOwnerOut) {
    for (int account = 0; account < 5; ++account) {
        ASSERT_EQ(Register(Peer(*server, fmt::format("Player{}", account)), EmailOf(account)), 200);
    }
    const std::string guesser = "127.0.0.2";
    const std::string owner = "127.0.0.3";
    for (int guess = 0; guess < Guesses::kFreeForAccount; ++guess) {
        EXPECT_EQ(LogInFrom(guesser, EmailOf(0), "wrong1"), 401);
    }
    EXPECT_EQ(LogInFrom(guesser, EmailOf(0), kPassword), 429);
    EXPECT_EQ(LogInFrom(owner, EmailOf(0), kPassword), 200);
    EXPECT_EQ(LogIn(EmailOf(0), kPassword), 200);

    // A guess every quarter of a second for two minutes, most of them answered 429, and the owner logs in throughout.
    int ownersTries = 0;
    int ownersWays = 0;
    for (int step = 0; step < 480; ++step) {
        EXPECT_THAT(LogInFrom(guesser, EmailOf(0), "wrong1"), AnyOf(401, 429)) << step;
        if (step % 40 == 0) {
            ++ownersTries;
            ownersWays += LogInFrom(owner, EmailOf(0), kPassword) == 200 ? 1 : 0;
        }
        Skip(0.25);
    }
    EXPECT_EQ(ownersWays, ownersTries);
    EXPECT_EQ(LogInFrom(guesser, EmailOf(0), kPassword), 429);

    // An address that guesses at many accounts is slowed for all of them, and only it.
    Skip(3600);
    for (int guess = 0; guess < Guesses::kFreeForAddress; ++guess) {
        EXPECT_EQ(LogInFrom(guesser, EmailOf(1 + guess % 4), "wrong1"), 401) << guess;
    }
    EXPECT_EQ(LogInFrom(guesser, EmailOf(0), kPassword), 429);
    EXPECT_EQ(LogInFrom(owner, EmailOf(1), kPassword), 200);
}

// Twenty machines that have guessed before send a burst of guesses at ten accounts, several at a time from each, and
// again as soon as they are answered. The owner's right password, from a machine that has not been guessing, is the
// next to be checked, even when the server reads the burst and the owner's password before it begins any check:
// queued in turn, it would wait for a guess from each machine. A machine that had guessed only once would stand as the
// owner does, before the owner if it came first.
TEST_F(ServerCrowdTest, ABurstOfGuessesFromManyAddressesLetsTheOwnerInNext) {
    constexpr int kAccounts = 10;
    constexpr int kGuessers = 20;
    constexpr int kAtATime = 5;
    const std::string owner = "127.0.0.3";
    const auto guesserOf = [](int guesser) { return fmt::format("127.0.2.{}", guesser % kGuessers + 1); };
    for (int account = 0; account < kAccounts; ++account) {
        ASSERT_EQ(Register(Peer(*server, fmt::format("Player{}", account)), EmailOf(account),
                           fmt::format("127.0.1.{}", account + 1)),
                  200);
    }
    for (int guesser = 0; guesser < kGuessers; ++guesser) {
        EXPECT_EQ(LogInFrom(guesserOf(guesser), EmailOf(guesser % kAccounts), "wrong1"), 401);
    }
    Controls().TakeSlowWorkSteps();
    Controls().HoldSlowWork(true);
    std::atomic<int> answered = 0;
    std::atomic<int> unexpected = 0;
    std::atomic<bool> isOver = false;
    Turn turn;
    {
        std::vector<std::jthread> guessers;
        for (int guesser = 0; guesser < kGuessers * kAtATime; ++guesser) {
            guessers.emplace_back([&, guesser] {
                while (!isOver) {
                    const int status = LogInFrom(guesserOf(guesser), EmailOf(guesser % kAccounts), "wrong1");
                    if (status == 401) ++answered;
                    if (status == 429) std::this_thread::sleep_for(100ms);
                    if (status != 401 && status != 429) ++unexpected;
                }
            });
        }
        AwaitWaiting("127.0.2.", kGuessers);
        EXPECT_EQ(AskWhileHeld(owner, [&] { return LogInFrom(owner, EmailOf(0), kPassword); }), 200);
        turn = TurnOf(owner, EmailOf(0));
        isOver = true;
    }
    EXPECT_TRUE(turn.isBegun);
    EXPECT_EQ(turn.begunBefore, 0);
    EXPECT_EQ(turn.waitingThen, kGuessers);
    EXPECT_GE(answered, kGuessers);  // Each machine's guess that waited.
    EXPECT_EQ(unexpected, 0);
}

// A /24's worth of machines, and then twice as many, each keep one wrong guess in flight, the most that they may. The
// owner, who has logged in from home before, mistypes a few times there and then gives the right password. The server
// reads every guess and the owner's before it begins any check, and the owner's then waits for at most one guess, the
// share of the checks that work not going ahead has. Had it waited its turn by its tries, or in the order of arrival
// among those that have tried as often, every queued guess would have been checked first.
TEST_F(ServerCrowdTest, AnOwnerWhoMistypedAtHomeIsCheckedAheadOfAFreshCrowd) {
    AllowFiles(4096);
    const std::string home = "127.0.3.1";
    for (const int machines : {250, 500}) {
        for (const int typos : {0, 2, 4}) {
            SCOPED_TRACE(fmt::format("{} machines, {} typos", machines, typos));
            const std::string email = EmailOf(machines + typos);
            const Peer owner(*server, fmt::format("Owner{}", machines + typos));
            ASSERT_EQ(Register(owner, email, home), 200);
            ASSERT_EQ(LogInFrom(home, email, kPassword), 200);
            for (int typo = 0; typo < typos; ++typo) EXPECT_EQ(LogInFrom(home, email, "wrong1"), 401);

            Controls().HoldSlowWork(true);
            const std::deque<RawClient> guessers = GuessFromCrowd(machines, email);
            EXPECT_EQ(AskWhileHeld(home, [&] { return LogInFrom(home, email, kPassword); }), 200);
            const Turn turn = TurnOf(home, email);
            EXPECT_TRUE(turn.isBegun);
            EXPECT_EQ(turn.waitingThen, machines);
            EXPECT_LE(turn.begunBefore, 1);
            // Drops the guesses still waiting.
            RestartServer();
        }
    }
}

// The ways that a stranger found to go ahead of others in the password queue, each beside an owner who mistyped four
// times at home: 250 addresses that logged in by the kept credentials of 200 accounts of the stranger's, and each keep
// a wrong password for one of them in flight; the same from slots that move to a fresh address after two guesses; a
// stranger on a machine that the owner once logged in from, who spends the turns ahead there, beside 250 fresh
// guessers; and an owner who signed up at home and has not logged in since, beside them. Only a right password or a
// sign-up makes an address known, each address has its own turns for an account, and those ahead are ordered by their
// own account's wrong tries: in each, read after every guess and before any check begins, the owner's right password
// waits for at most one guess, the share of the checks that the crowd has beside it.
TEST_F(ServerCrowdTest, NoStrangerGoesAheadOfAnOwnerAtWill) {
    AllowFiles(4096);
    enum Attack { KnownByCredentials, MovingSlots, OnTheOwnersOldMachine, SignedUpOnly };
    constexpr int kAccounts = 200;
    constexpr int kSlots = 250;
    constexpr int kTypos = 4;
    const std::string hash = secrets::HashPassword(kPassword);
    std::vector<std::pair<std::string, std::string>> strangers;  // E-mail addresses and credentials.
    for (int account = 0; account < kAccounts; ++account) {
        const std::string email = fmt::format("stranger{}@example.org", account);
        strangers.emplace_back(email, Controls().AddAccount(email, hash));
    }
    const auto strangerOf = [&](int slot) -> const std::pair<std::string, std::string>& {
        return strangers[slot % kAccounts];
    };
    const std::string home = "127.0.3.1";
    for (const Attack attack : {KnownByCredentials, MovingSlots, OnTheOwnersOldMachine, SignedUpOnly}) {
        SCOPED_TRACE(fmt::format("attack {}", static_cast<int>(attack)));
        const std::string email = EmailOf(1000 + attack);
        const Peer owner(*server, fmt::format("Owner{}", static_cast<int>(attack)));
        ASSERT_EQ(Register(owner, email, home), 200);
        if (attack != SignedUpOnly) ASSERT_EQ(LogInFrom(home, email, kPassword), 200);
        for (int typo = 0; typo < kTypos; ++typo) EXPECT_EQ(LogInFrom(home, email, "wrong1"), 401);

        if (attack == OnTheOwnersOldMachine) {
            const std::string friends = "127.0.5.1";
            ASSERT_EQ(LogInFrom(friends, email, kPassword), 200);
            for (int guess = 0; guess < Guesses::kPrecedenceForAccount; ++guess) {
                EXPECT_EQ(LogInFrom(friends, email, "wrong1"), 401) << guess;
                Skip(60);  // Past the wait that each guess beyond the first few brings.
            }
        }

        Controls().HoldSlowWork(true);
        std::deque<RawClient> crowd;
        std::atomic<bool> isOver = false;
        std::vector<std::jthread> slots;
        switch (attack) {
            case KnownByCredentials:
                for (int slot = 0; slot < kSlots; ++slot) {
                    const auto& [strangersEmail, credential] = strangerOf(slot);
                    ASSERT_EQ(LogInFrom(AddressOf(2, slot), strangersEmail, credential), 200);
                }
                crowd = GuessFromCrowd(kSlots, [&](int slot) { return strangerOf(slot).first; }, 2);
                break;
            case MovingSlots:
                for (int slot = 0; slot < kSlots; ++slot) {
                    slots.emplace_back([&, slot] {
                        const auto& [strangersEmail, credential] = strangerOf(slot);
                        for (int move = 0; move < 100 && !isOver; ++move) {
                            const std::string from = fmt::format("127.{}.0.{}", 16 + move, 1 + slot);
                            LogInFrom(from, strangersEmail, credential);
                            for (int guess = 0; guess < 2 && !isOver; ++guess) {
                                LogInFrom(from, strangersEmail, "wrong1");
                            }
                        }
                    });
                }
                AwaitWaiting("127.16.", kSlots);
                break;
            case OnTheOwnersOldMachine:
            case SignedUpOnly: crowd = GuessFromCrowd(kSlots, email); break;
        }
        EXPECT_EQ(AskWhileHeld(home, [&] { return LogInFrom(home, email, kPassword); }), 200);
        const Turn turn = TurnOf(home, email);
        isOver = true;
        EXPECT_TRUE(turn.isBegun);
        EXPECT_EQ(turn.waitingThen, kSlots);
        EXPECT_LE(turn.begunBefore, 1);
        slots.clear();
        RestartServer();
    }
}

// A stranger signs up accounts of its own from many addresses, which makes each address known for its accounts, and
// each address then keeps one wrong password in flight, taking its accounts in turn so that each account's own wrong
// tries stay fewer than those of an owner who mistyped four times at home. Beside them, fresh machines guess at the
// owner's account and newcomers sign up, work that does not go ahead. Those ahead are served an address at a time, in
// turn, and the rest have every other check: while the owner's right password waits, each of the stranger's addresses
// has at most one check begun, and the others one more than those in all. Ranked by their accounts' tries, each
// address would have gone ahead of the owner with nearly all of its turns.
TEST_F(ServerCrowdTest, AnOwnerAheadWaitsForAtMostOneCheckFromEachOtherAddress) {
    constexpr int kAddresses = 24;
    constexpr int kAccountsEach = 4;
    constexpr int kTypos = 4;
    const auto strangerOf = [](int address, int account) {
        return fmt::format("stranger{}.{}@example.org", address, account);
    };
    std::deque<Peer> strangers;
    for (int account = 0; account < kAddresses * kAccountsEach; ++account) {
        strangers.emplace_back(*server, fmt::format("Stranger{}", account));
    }
    {
        std::vector<std::jthread> signUps;
        for (int address = 0; address < kAddresses; ++address) {
            signUps.emplace_back([&, address] {
                for (int account = 0; account < kAccountsEach; ++account) {
                    EXPECT_EQ(Register(strangers[address * kAccountsEach + account], strangerOf(address, account),
                                       AddressOf(2, address)),
                              200);
                }
            });
        }
    }
    const std::string home = "127.0.3.1";
    const Peer owner(*server, "Owner");
    ASSERT_EQ(Register(owner, EmailOf(0), home), 200);
    for (int typo = 0; typo < kTypos; ++typo) EXPECT_EQ(LogInFrom(home, EmailOf(0), "wrong1"), 401);
    std::deque<Peer> newcomers;
    for (int newcomer = 0; newcomer < kAddresses; ++newcomer) {
        newcomers.emplace_back(*server, fmt::format("Newcomer{}", newcomer));
    }
    Controls().TakeSlowWorkSteps();
    Controls().HoldSlowWork(true);

    std::atomic<bool> isOver = false;
    Turn turn;
    {
        std::vector<std::jthread> crowd;
        for (int address = 0; address < kAddresses; ++address) {
            crowd.emplace_back([&, address] {
                for (int guess = 0; guess < Guesses::kFreeForAddress && !isOver; ++guess) {
                    const int status =
                        LogInFrom(AddressOf(2, address), strangerOf(address, guess % kAccountsEach), "wrong1");
                    EXPECT_THAT(status, AnyOf(401, 429));
                    if (status == 429) std::this_thread::sleep_for(10ms);
                }
            });
        }
        AwaitWaiting("127.2.", kAddresses);
        const std::deque<RawClient> fresh = GuessFromCrowd(kAddresses, EmailOf(0), 3);
        for (int newcomer = 0; newcomer < kAddresses; ++newcomer) {
            crowd.emplace_back([&, newcomer] {
                EXPECT_EQ(Register(newcomers[newcomer], EmailOf(100 + newcomer), AddressOf(4, newcomer)), 200);
            });
        }
        AwaitWaiting("127.4.", kAddresses, "/Authenticate/Signin");
        EXPECT_EQ(AskWhileHeld(home, [&] { return LogInFrom(home, EmailOf(0), kPassword); }), 200);
        turn = TurnOf(home, EmailOf(0));
        isOver = true;
    }
    EXPECT_TRUE(turn.isBegun);
    EXPECT_EQ(turn.waitingThen, 3 * kAddresses);
    int ahead = 0;
    int behind = 0;
    for (const auto& [address, begun] : turn.begunFrom) {
        if (address.starts_with("127.2.")) {
            EXPECT_LE(begun, 1) << address;
            ahead += begun;
        } else {
            behind += begun;
        }
    }
    EXPECT_LE(behind, ahead + 1);
}

// A stranger proves each of a crowd of addresses for an account of its own, and each address keeps a wrong password
// in flight, which goes ahead. Beside them, work that does not go ahead has every other check: a newcomer's sign-up,
// and an owner's right password from an address new to the account, begin after at most one check of the crowd's,
// however large the crowd. Served only once nothing went ahead, each would wait for the whole crowd.
TEST_F(ServerCrowdTest, WorkThatIsNotAheadHasEveryOtherCheckBesideACrowdAhead) {
    constexpr int kMostAddresses = 40;
    const std::string hash = secrets::HashPassword(kPassword);
    const auto strangerOf = [](int address) { return fmt::format("stranger{}@example.org", address); };
    for (int address = 0; address < kMostAddresses; ++address) {
        Controls().AddAccount(strangerOf(address), hash);
        ASSERT_EQ(LogInFrom(AddressOf(2, address), strangerOf(address), kPassword), 200);
    }
    Controls().AddAccount(EmailOf(0), hash);
    ASSERT_EQ(LogInFrom("127.0.3.1", EmailOf(0), kPassword), 200);
    int round = 0;
    for (const int addresses : {8, kMostAddresses}) {
        for (const bool isSignUp : {true, false}) {
            SCOPED_TRACE(fmt::format("{} addresses, {}", addresses, isSignUp ? "a sign-up" : "a new address"));
            const std::string from = fmt::format("127.0.4.{}", ++round);
            const Peer newcomer(*server, fmt::format("Newcomer{}", round));
            Controls().HoldSlowWork(true);
            const std::deque<RawClient> crowd = GuessFromCrowd(addresses, strangerOf, 2);
            EXPECT_EQ(AskWhileHeld(from,
                                   [&] {
                                       return isSignUp ? Register(newcomer, EmailOf(100 + round), from)
                                                       : LogInFrom(from, EmailOf(0), kPassword);
                                   }),
                      200);
            const Turn turn = TurnOf(from, isSignUp ? newcomer.token : EmailOf(0));
            EXPECT_TRUE(turn.isBegun);
            EXPECT_EQ(turn.waitingThen, addresses);
            EXPECT_LE(turn.begunBefore, 1);
            // Drops the guesses still waiting.
            RestartServer();
        }
    }
}

// An account keeps the addresses where it proved itself, its newest 16, in rows of its own: a kept credential makes
// none known, and renews one that is, and a stranger's accounts take nothing from it.
TEST_F(ServerCrowdTest, AnAccountKeepsTheNewestAddressesWhereItProvedItself) {
    constexpr int kAddresses = known::kAddressesKept + 4;
    const Peer owner(*server, "Owner");
    ASSERT_EQ(Register(owner, EmailOf(0), "127.0.6.0"), 200);
    for (int address = 1; address <= kAddresses; ++address) {
        Skip(1);
        ASSERT_EQ(LogInFrom(fmt::format("127.0.6.{}", address), EmailOf(0), kPassword), 200);
    }
    const std::string credential = Controls().AddAccount(EmailOf(1), secrets::HashPassword(kPassword));
    ASSERT_EQ(LogInFrom("127.0.7.0", EmailOf(1), kPassword), 200);
    Skip(120);
    for (int address = 0; address <= kAddresses; ++address) {
        ASSERT_EQ(LogInFrom(fmt::format("127.0.7.{}", address), EmailOf(1), credential), 200);
    }
    server.reset();
    Database db(options.dataFolder / "server.db");
    const auto addressesOf = [&](const std::string& email) {
        return db.All<std::string>(
            "SELECT address FROM knownAddresses WHERE playerId = (SELECT id FROM players WHERE email = ?) "
            "ORDER BY address",
            email);
    };
    std::vector<std::string> newest;
    for (int address = kAddresses - known::kAddressesKept + 1; address <= kAddresses; ++address) {
        newest.push_back(fmt::format("127.0.6.{}", address));
    }
    std::ranges::sort(newest);
    EXPECT_EQ(addressesOf(EmailOf(0)), newest);
    EXPECT_THAT(addressesOf(EmailOf(1)), ElementsAre("127.0.7.0"));
    EXPECT_EQ(db.Number("SELECT lastProved FROM knownAddresses WHERE address = '127.0.7.0'") -
                  db.Number("SELECT max(lastProved) FROM knownAddresses WHERE address LIKE '127.0.6.%'"),
              TimeSpan::FromSeconds(120).ticks);
}

TEST_F(ServerCrowdTest, SignUpsThatWouldBeRefusedAreRefusedBeforeTheyAreHashed) {
    ASSERT_EQ(Register(Peer(*server, "Bob"), EmailOf(0)), 200);
    const Peer ann(*server, "Ann");
    // Those that come while the first waits or is hashed are asked to come back; one that comes after it has ended
    // finds the player registered. Neither kind is hashed.
    EXPECT_THAT(
        AskAllWhileHeld("127.0.0.2", 64, [&](int client) { return Register(ann, EmailOf(100 + client), "127.0.0.2"); }),
        ElementsAre(Pair(200, 1), Pair(429, 63)));
    EXPECT_EQ(Register(ann, EmailOf(164), "127.0.0.2"), 208);
    std::ranges::move(Controls().TakeSlowWorkSteps(), std::back_inserter(steps));
    EXPECT_EQ(std::ranges::count_if(steps,
                                    [](const SlowWorkStep& step) {
                                        return step.kind == SlowWorkStep::Begins && step.address == "127.0.0.2";
                                    }),
              1);
    steps.clear();

    // Sign-ups count against their address, whether they are right or not.
    std::deque<Peer> newcomers;
    for (int newcomer = 0; newcomer <= Guesses::kFreeSignUpsForAddress + 1; ++newcomer) {
        newcomers.emplace_back(*server, fmt::format("New{}", newcomer));
    }
    for (int newcomer = 0; newcomer < Guesses::kFreeSignUpsForAddress; ++newcomer) {
        EXPECT_EQ(Register(newcomers[newcomer], EmailOf(200 + newcomer), "127.0.0.4"), 200) << newcomer;
    }
    EXPECT_EQ(Register(newcomers.end()[-2], EmailOf(300), "127.0.0.4"), 429);
    EXPECT_EQ(Register(newcomers.back(), EmailOf(301), "127.0.0.5"), 200);
    Skip(1);
    EXPECT_EQ(Register(newcomers.end()[-2], EmailOf(300), "127.0.0.4"), 200);

    // Many accounts at once from one address: one is hashed at a time, the others are asked to come back.
    std::deque<Peer> crowd;
    for (int member = 0; member < 16; ++member) crowd.emplace_back(*server, fmt::format("Crowd{}", member));
    EXPECT_THAT(
        AskAllWhileHeld("127.0.0.6", static_cast<int>(crowd.size()),
                        [&](int member) { return Register(crowd[member], EmailOf(400 + member), "127.0.0.6"); }),
        ElementsAre(Pair(200, 1), Pair(429, crowd.size() - 1)));
}

TEST_F(ServerCrowdTest, AnIpv6ClientIsServedAndSlowedAsAnyOther) {
    options.listen.host = "::1";
    RestartServer();
    const RawHttp client("::1", "::1", server->Port());
    const auto cookie =
        FromJsonText<AuthenticationResult>(client.Get("Authenticate/AutheticateDevice/1.0/Ann/None").body).playerCookie;
    ASSERT_EQ(client
                  .Post("Authenticate/Signin/1.0/device/" + cookie.sessionToken,
                        ToJsonText(PlayerSigninData{cookie.playerId, kPassword, "", EmailOf(0)}))
                  .status,
              200);
    const auto logIn = [&](const std::string& password) {
        return client.Get("Authenticate/LoginAuthentication/1.0/" + EmailOf(0), {{"Pass", password}}).status;
    };
    for (int guess = 0; guess < Guesses::kFreeForAccount; ++guess) EXPECT_EQ(logIn("wrong1"), 401);
    EXPECT_EQ(logIn(kPassword), 429);
    Skip(1);
    EXPECT_EQ(logIn(kPassword), 200);
}

TEST_F(ServerCrowdTest, HalfSentRequestsAndRefusedChannelsLeaveRoomForOthers) {
    AllowFiles(4096);
    HoldStalledClients();
    const std::string crowd[] = {
        "GET /probe HTTP/1.1\r\nHost: x\r\n",
        "POST /probe HTTP/1.1\r\nContent-Length: 1000\r\n\r\nThe rest will come",
        "GET /ws?SessionToken=guess&PlayerId=1 HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
    };
    std::deque<RawClient> clients;
    for (int client = 0; client < 600; ++client) clients.emplace_back(server->Port(), crowd[client % 3]);

    // A client elsewhere has room, and waits only while the server takes in the crowd, for as long as this machine
    // needs. Then the crowd's own address takes the seat of one that merely waits.
    EXPECT_EQ(RawHttp("127.0.0.2", server->Port()).Get("probe").status, 200);
    ExpectProbeFindsRoom();
    EXPECT_LE(std::ranges::count_if(clients, &RawClient::IsHeld), Seats::kSeatsPerAddress);
}

TEST_F(ServerCrowdTest, APlayerHoldsOnlyAFewChannels) {
    const Peer ann(*server, "Ann");
    ASSERT_EQ(ann.Join(kOpenSampleTeam), 200);
    std::deque<Peer> devices;
    AddDevices(devices, ann, Presence::kChannelsPerPlayer + 2);
    EXPECT_EQ(devices[0].Hear(), "closed 409");
    EXPECT_EQ(devices[1].Hear(), "closed 409");
    devices.back().SendRaw(ToJsonText(RealTimeMessage{TEXT_MESSAGE_METHOD, "Still here"}));
    for (std::size_t device = 2; device < devices.size(); ++device) {
        EXPECT_THAT(devices[device].Hear(), HasSubstr("Still here")) << device;
    }
}

TEST_F(ServerCrowdTest, ChannelsLeaveRoomForRequests) {
    HoldStalledClients();
    std::deque<Peer> members;
    std::deque<Peer> devices;
    while (devices.size() < Seats::kChannelsPerAddress) {
        const Peer& member = members.emplace_back(*server, fmt::format("Member{}", members.size()));
        member.CreateTeam(kOpenTeamType);
        AddDevices(devices, member, Presence::kChannelsPerPlayer);
    }
    Peer late(*server, "Late");
    late.CreateTeam(kOpenTeamType);
    late.Connect();
    EXPECT_THAT(late.Hear(), StartsWith("closed"));
    ExpectProbeFindsRoom();
}

// As from ten machines on the same network, each holding as many channels as it may.
TEST_F(ServerCrowdTest, TenAddressesAtTheirLimitLeaveChannelsForEveryoneElse) {
    AllowFiles(4096);
    HoldStalledClients();
    std::deque<Peer> players;
    std::deque<RawClient> channels;
    std::map<std::string, int> answers;
    for (int machine = 2; machine < 12; ++machine) {
        const std::string from = fmt::format("127.0.0.{}", machine);
        for (std::size_t channel = 0; channel <= Seats::kChannelsPerAddress; ++channel) {
            if (channel % Presence::kChannelsPerPlayer == 0) {
                players.emplace_back(*server, fmt::format("Crowd{}", players.size())).CreateTeam(kOpenTeamType);
            }
            const RawClient& client = channels.emplace_back(server->Port(), UpgradeFor(players.back()), from.c_str());
            ++answers[client.StatusLine().substr(0, 12) + (channel < Seats::kChannelsPerAddress ? "" : " over")];
        }
    }
    EXPECT_THAT(answers,
                ElementsAre(Pair("HTTP/1.1 101", 10 * Seats::kChannelsPerAddress), Pair("HTTP/1.1 503 over", 10)));

    Peer late(*server, "Late");
    const std::int64_t teamId = late.CreateTeam(kOpenTeamType);
    EXPECT_EQ(late.Open().teamInfo.teamId, teamId);
    EXPECT_THAT(RawClient(server->Port(), UpgradeFor(late)).StatusLine(), StartsWith("HTTP/1.1 101"));
    ExpectProbeFindsRoom();
}

}  // namespace
}  // namespace yumbo::server
