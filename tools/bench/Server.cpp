#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "bench/Measurements.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/World.h"
#include "online/api/AccountRecords.h"
#include "online/api/TeamRecords.h"
#include "online/transport/HttpClient.h"
#include "standins/server/LocalServer.h"
#include "standins/server/ServerControls.h"
#include "standins/server/rules/Guesses.h"
#include "standins/server/store/Database.h"
#include "standins/server/store/Secrets.h"

namespace yumbo::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using server::Database;

constexpr int kLogInsMeasured = 400;
constexpr int kAccounts = 10;
constexpr int kGuessesAtATime = server::Guesses::kFreeForAddress;  // From each guessing machine: all it may.
constexpr const char* kPassword = "hunter22";
// What strangers can add for nothing: accounts, most of them nameless, and one-member teams in both tournaments.
constexpr int kCrowdPlayers = 30'000;
constexpr int kCrowdTeams = 3'000;
// Each request is timed alone, at most this many times or for this long.
constexpr int kTimesAsked = 25;
constexpr auto kAskingTime = 3s;
// Machines that ask for the slowest of them as fast as they are answered, several at a time from each.
constexpr int kFloodingMachines = 8;
constexpr int kAtATime = 8;
constexpr auto kFloodTime = 5s;
constexpr int kMostFloodRequests = 2'000;
constexpr auto kProbePatience = 60s;
// The game's patience for an answer: a wait that outlasts it is a time-out.
constexpr auto kPatience = 20s;

std::string DeviceOf(int player) { return fmt::format("BenchDevice{}", player); }
std::string EmailOf(int account) { return fmt::format("owner{}@example.org", account); }

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A server on a folder that outlives it, so that players can be added to its file while it is stopped.
class BenchServer {
public:
    BenchServer() {
        Start();
        _server->Open();
    }

    // Each with a known device and a few sessions, as if it had played for a while. The first ones also have a
    // password.
    void GrowTo(int players) {
        _server.reset();
        Database db(_folder.Path() / "server.db");
        db.Transact([&] {
            for (; _players < players; ++_players) {
                const std::int64_t id = db.Number(
                    "INSERT INTO players (name, zone, level, referralCode) VALUES (?, 'Northland', ?, ?) RETURNING id",
                    fmt::format("Player{}", _players), 1 + _players % 300, fmt::format("R{:07}", _players));
                db.Run("INSERT INTO secrets (kind, digest, playerId) VALUES (0, ?, ?)",
                       server::secrets::Digest(DeviceOf(_players)), id);
                for (int session = 0; session < 3; ++session) {
                    db.Run("INSERT INTO secrets (kind, digest, playerId) VALUES (1, ?, ?)",
                           server::secrets::Digest(fmt::format("{}/{}", _players, session)), id);
                }
                if (_players < kAccounts) {
                    db.Run("UPDATE players SET email = ?, passwordHash = ? WHERE id = ?", EmailOf(_players),
                           server::secrets::HashPassword(kPassword), id);
                }
            }
        });
        Start();
    }

    int Players() const { return _players; }
    // Drops whatever waits.
    void Restart() {
        _server.reset();
        Start();
    }
    server::ServerControls Controls() { return server::ServerControls(*_server); }

    HttpAnswer Get(const std::string& path, const HttpHeaders& headers = {}, const std::string& from = {},
                   std::chrono::milliseconds patience = kPatience) const {
        return Exchange({_server->Address() + path, headers, std::nullopt, {patience, {}, from}});
    }
    HttpAnswer Post(const std::string& path, const std::string& body, const std::string& from = {}) const {
        return Exchange({_server->Address() + path, {}, body, {kPatience, {}, from}});
    }

private:
    void Start() { _server.emplace(server::ServerOptions{.dataFolder = _folder.Path(), .assetFolder = _assets}); }

    TemporaryFolder _folder;
    std::filesystem::path _assets = World::Current().Outside().assetFolder;
    std::optional<server::LocalServer> _server;
    int _players = 0;
};

// The mean time of a known device's log-in, in the best of three rounds, so that a busy moment of the machine counts
// less.
double LogInCost(const BenchServer& server) {
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        const Clock::time_point start = Clock::now();
        for (int login = 0; login < kLogInsMeasured; ++login) {
            const int player = (login * 7919 + round * 104'729) % server.Players();
            if (server.Get(fmt::format("Authenticate/AutheticateDevice/1.0/{}/None", DeviceOf(player))).status != 200) {
                throw std::runtime_error("A known device was refused");
            }
        }
        best = std::min(best, SecondsSince(start) / kLogInsMeasured);
    }
    return best;
}

// The owner's wait in seconds for the answer to the right password, or kTimedOut if none came within the patience.
double OwnersWaitOf(double seconds, int status) {
    // The client's timer ends within a few milliseconds of ours.
    if (status == 0 && seconds >= std::chrono::duration<double>(kPatience).count() - 0.1) return kTimedOut;
    if (status != 200)
        throw std::runtime_error(fmt::format("The owner was refused ({}) after {:.2f} s", status, seconds));
    return seconds;
}

// Machines guess at the accounts, several guesses at a time from each and again as soon as they are answered, and the
// owner of the first gives the right password from a machine of their own. Gives the owner's wait in seconds.
double OwnersWait(const BenchServer& server, int machines, int network) {
    std::atomic<bool> isOver = false;
    double wait = 0;
    {
        std::vector<std::jthread> guessers;
        for (int guesser = 0; guesser < machines * kGuessesAtATime; ++guesser) {
            guessers.emplace_back([&, guesser] {
                const std::string from = fmt::format("127.0.{}.{}", network, guesser % machines + 1);
                const HttpHeaders wrong = {{"Pass", "wrong1"}};
                while (!isOver) {
                    const std::string path = "Authenticate/LoginAuthentication/1.0/" + EmailOf(guesser % kAccounts);
                    if (server.Get(path, wrong, from).status == 429) std::this_thread::sleep_for(250ms);
                }
            });
        }
        std::this_thread::sleep_for(300ms);
        const Clock::time_point start = Clock::now();
        const HttpAnswer answer = server.Get("Authenticate/LoginAuthentication/1.0/" + EmailOf(0),
                                             {{"Pass", kPassword}}, fmt::format("127.0.{}.250", network));
        wait = SecondsSince(start);
        isOver = true;
        wait = OwnersWaitOf(wait, answer.status);
    }
    return wait;
}

// Times the owner's log-in by the right password, then stops the crowd and drops what still waits. Gives the wait in
// seconds.
double TimeOwnersPassword(BenchServer& server, const std::function<int()>& logIn, std::atomic<bool>& isOver,
                          std::vector<std::jthread>& crowd) {
    const Clock::time_point start = Clock::now();
    const int status = logIn();
    const double wait = SecondsSince(start);
    isOver = true;
    server.Restart();
    crowd.clear();
    return OwnersWaitOf(wait, status);
}

// Machines, a /24's worth or more, each keep one wrong guess in flight at an account, whose owner has logged in from
// home before and then mistypes there four times. Gives the owner's wait in seconds for the right password.
double OwnersWaitAfterTypos(BenchServer& server, int machines) {
    constexpr int kTypos = 4;
    const std::string home = "127.0.4.1";
    const auto logIn = [&](const std::string& password, const std::string& from) {
        return server.Get("Authenticate/LoginAuthentication/1.0/" + EmailOf(0), {{"Pass", password}}, from).status;
    };
    if (logIn(kPassword, home) != 200) throw std::runtime_error("The owner could not log in");
    for (int typo = 0; typo < kTypos; ++typo) logIn("wrong1", home);
    std::atomic<bool> isOver = false;
    std::vector<std::jthread> guessers;
    for (int machine = 0; machine < machines; ++machine) {
        guessers.emplace_back([&, machine] {
            const std::string from = fmt::format("127.5.{}.{}", machine / 250, 1 + machine % 250);
            while (!isOver) {
                if (logIn("wrong1", from) == 429) std::this_thread::sleep_for(250ms);
            }
        });
    }
    std::this_thread::sleep_for(500ms);
    return TimeOwnersPassword(server, [&] { return logIn(kPassword, home); }, isOver, guessers);
}

// The ways that a stranger found to go ahead of an owner in the password queue. Each owner has logged in from home but
// the one who only signed up there, and mistypes four times at home before the right password.
enum class Attack {
    KnownByCredentials,     // 250 addresses log in by the credentials of 200 accounts of the stranger's, and each keeps
                            // a wrong password for one of them in flight.
    MovingSlots,            // The same, each slot moving to a fresh address after two guesses.
    OnTheOwnersOldMachine,  // A stranger on a machine that the owner once used spends the turns ahead there, beside
                            // 250 fresh guessers.
    SignedUpOnly,           // Beside 250 fresh guessers.
    // What the rules leave, which the figures show beside the bound:
    KnownByPasswords,  // 250 addresses prove themselves for the stranger's accounts by right passwords, a hash each,
                       // and each keeps a wrong password for its account in flight.
    KnownBySignUps,    // 250 addresses each sign up accounts of the stranger's own, which makes the address known for
                       // them, and each keeps a wrong password in flight, taking its accounts in turn so that each
                       // account's own wrong tries stay few.
    NewAddress,        // The owner, who made no typo, is on an address new to the account, in the first wave of 250
                       // fresh guessers.
};
constexpr int kStrangersAccounts = 200;
constexpr int kSlots = 250;
constexpr int kSignUpsForSlot = 2;
// Proofs and sign-ups are made this many at a time, so that none waits for the others' hashes past the patience.
constexpr int kProvingAtOnce = 25;

std::string StrangerOf(int slot) { return fmt::format("stranger{}@example.org", slot % kStrangersAccounts); }
std::string SignedUpOf(int network, int slot, int account) {
    return fmt::format("signed{}.{}.{}@example.org", network, slot, account);
}
// A slot's address on a network 127.N.0.0/16.
std::string SlotAddress(int network, int slot) {
    return fmt::format("127.{}.{}.{}", network, slot / 250, 1 + slot % 250);
}

// Calls `work` for each of so many slots, a few at a time.
void ForEachSlot(const std::function<void(int)>& work, int slots = kSlots) {
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < kProvingAtOnce; ++worker) {
        workers.emplace_back([&, worker] {
            for (int slot = worker; slot < slots; slot += kProvingAtOnce) work(slot);
        });
    }
}

// Signs up a new player from the address, as the game does. Gives the status of the sign-up.
int SignUp(const BenchServer& server, const std::string& email, const std::string& from) {
    const auto device =
        FromJsonText<AuthenticationResult>(server.Get("Authenticate/AutheticateDevice/1.0/" + email + "/None").body);
    const auto& cookie = device.playerCookie;
    return server
        .Post("Authenticate/Signin/1.0/device/" + cookie.sessionToken,
              ToJsonText(PlayerSigninData{cookie.playerId, kPassword, "", email}), from)
        .status;
}

// Slots on a network of their own that each sign up accounts of the stranger's own, which makes each slot's address
// known for them, and then each keep a wrong password in flight, taking the accounts in turn so that each account's
// own wrong tries stay few: so each password goes ahead, 20 times an hour from each address.
void KeepSignedUpGuessing(const BenchServer& server, int slots, int network, const std::atomic<bool>& isOver,
                          std::vector<std::jthread>& crowd) {
    std::atomic<int> refused = 0;
    ForEachSlot(
        [&](int slot) {
            for (int account = 0; account < kSignUpsForSlot; ++account) {
                if (SignUp(server, SignedUpOf(network, slot, account), SlotAddress(network, slot)) != 200) ++refused;
            }
        },
        slots);
    if (refused > 0) throw std::runtime_error(fmt::format("{} of the stranger's sign-ups failed", +refused));
    for (int slot = 0; slot < slots; ++slot) {
        crowd.emplace_back([&, slot, network] {
            const std::string path = "Authenticate/LoginAuthentication/1.0/";
            for (int guess = 0; !isOver; ++guess) {
                const std::string account = SignedUpOf(network, slot, guess % kSignUpsForSlot);
                const int status = server.Get(path + account, {{"Pass", "wrong1"}}, SlotAddress(network, slot)).status;
                if (status == 429) std::this_thread::sleep_for(250ms);
            }
        });
    }
}

// The stranger's accounts, with their kept credentials.
std::vector<std::string> AddStrangers(BenchServer& server) {
    const std::string hash = server::secrets::HashPassword(kPassword);
    std::vector<std::string> credentials;
    for (int account = 0; account < kStrangersAccounts; ++account) {
        credentials.push_back(server.Controls().AddAccount(StrangerOf(account), hash));
    }
    return credentials;
}

// Gives the owner's wait in seconds for the first right password from home.
double OwnersWaitIn(BenchServer& server, Attack attack, const std::vector<std::string>& credentials) {
    const std::string home = "127.0.6.1";
    const std::string email = fmt::format("attacked{}@example.org", static_cast<int>(attack));
    const std::string path = "Authenticate/LoginAuthentication/1.0/";
    const auto logIn = [&](const std::string& account, const std::string& password, const std::string& from) {
        return server.Get(path + account, {{"Pass", password}}, from).status;
    };
    if (SignUp(server, email, home) != 200) throw std::runtime_error("The owner could not sign up");
    const std::string from = attack == Attack::NewAddress ? "127.0.6.3" : home;
    if (attack != Attack::SignedUpOnly && logIn(email, kPassword, home) != 200) {
        throw std::runtime_error("The owner could not log in");
    }
    // Before the crowd comes, so that each typo is answered at once.
    const int typos = attack == Attack::NewAddress ? 0 : 4;
    for (int typo = 0; typo < typos; ++typo) logIn(email, "wrong1", home);

    std::atomic<bool> isOver = false;
    std::vector<std::jthread> slots;
    const auto keepGuessing = [&](const std::string& from, const std::string& account) {
        slots.emplace_back([&, from, account] {
            while (!isOver) {
                if (logIn(account, "wrong1", from) == 429) std::this_thread::sleep_for(250ms);
            }
        });
    };
    const auto freshCrowd = [&] {
        for (int slot = 0; slot < kSlots; ++slot) keepGuessing(SlotAddress(7, slot), email);
    };
    switch (attack) {
        case Attack::KnownByCredentials:
            for (int slot = 0; slot < kSlots; ++slot) {
                const std::string from = SlotAddress(8, slot);
                logIn(StrangerOf(slot), credentials[slot % kStrangersAccounts], from);
                keepGuessing(from, StrangerOf(slot));
            }
            break;
        case Attack::MovingSlots:
            for (int slot = 0; slot < kSlots; ++slot) {
                slots.emplace_back([&, slot] {
                    for (int move = 0; move < 200 && !isOver; ++move) {
                        const std::string from = fmt::format("127.{}.0.{}", 16 + move, 1 + slot);
                        logIn(StrangerOf(slot), credentials[slot % kStrangersAccounts], from);
                        for (int guess = 0; guess < 2 && !isOver; ++guess) logIn(StrangerOf(slot), "wrong1", from);
                    }
                });
            }
            break;
        case Attack::OnTheOwnersOldMachine: {
            const std::string friends = "127.0.6.2";
            logIn(email, kPassword, friends);
            for (int guess = 0; guess < server::Guesses::kPrecedenceForAccount;) {
                if (logIn(email, "wrong1", friends) == 429) {
                    std::this_thread::sleep_for(1100ms);
                } else {
                    ++guess;
                }
                if (guess > server::Guesses::kFreeForAccount) break;  // The rest would take minutes.
            }
            freshCrowd();
            break;
        }
        case Attack::KnownByPasswords:
            ForEachSlot([&](int slot) { logIn(StrangerOf(slot), kPassword, SlotAddress(9, slot)); });
            for (int slot = 0; slot < kSlots; ++slot) keepGuessing(SlotAddress(9, slot), StrangerOf(slot));
            break;
        case Attack::KnownBySignUps: KeepSignedUpGuessing(server, kSlots, 10, isOver, slots); break;
        case Attack::SignedUpOnly:
        case Attack::NewAddress: freshCrowd(); break;
    }
    if (attack != Attack::NewAddress) std::this_thread::sleep_for(500ms);
    return TimeOwnersPassword(server, [&] { return logIn(email, kPassword, from); }, isOver, slots);
}

// A newcomer's sign-up from an address of its own, beside 300 slots that signed up accounts of the stranger's and keep
// wrong passwords ahead in flight. Gives its wait in seconds.
double NewcomersWait(BenchServer& server) {
    constexpr int kCrowd = 300;
    std::atomic<bool> isOver = false;
    std::vector<std::jthread> crowd;
    KeepSignedUpGuessing(server, kCrowd, 11, isOver, crowd);
    std::this_thread::sleep_for(500ms);
    return TimeOwnersPassword(
        server, [&] { return SignUp(server, "newcomer@example.org", "127.0.6.4"); }, isOver, crowd);
}

void MeasureAttacks(BenchServer& server, Figures& figures) {
    const std::vector<std::string> credentials = AddStrangers(server);
    for (const auto& [attack, figure] : {std::pair{Attack::KnownByCredentials, "attack_credentials_wait_s"},
                                         std::pair{Attack::MovingSlots, "attack_moving_slots_wait_s"},
                                         std::pair{Attack::OnTheOwnersOldMachine, "attack_old_machine_wait_s"},
                                         std::pair{Attack::SignedUpOnly, "signed_up_typos_wait_s"}}) {
        figures[figure] = OwnersWaitIn(server, attack, credentials);
        figures["owner_attacked_wait_s"] = std::max(figures["owner_attacked_wait_s"], figures[figure]);
    }
    figures["attack_passwords_wait_s"] = OwnersWaitIn(server, Attack::KnownByPasswords, credentials);
    figures["attack_sign_ups_wait_s"] = OwnersWaitIn(server, Attack::KnownBySignUps, credentials);
    figures["new_address_wait_s"] = OwnersWaitIn(server, Attack::NewAddress, credentials);
    figures["newcomer_wait_s"] = NewcomersWait(server);
}

// What a guess costs the server's counts in memory, in microseconds: the mean over fresh guesses from addresses of
// their own, with none counted before and beside 100,000 counted within the hour. Clearing away the forgotten ones is
// spread over the counts.
void MeasureGuessCounts(Figures& figures) {
    constexpr int kHeld = 100'000;
    constexpr int kMeasured = 20'000;
    const DateTime now = DateTime::SystemUtcNow();
    const auto meanCost = [&](int held) {
        server::Guesses guesses;
        for (int guess = 0; guess < held; ++guess) guesses.Count(guess, fmt::format("held{}", guess), now);
        std::vector<std::string> addresses;
        for (int guess = 0; guess < kMeasured; ++guess) addresses.push_back(fmt::format("fresh{}", guess));
        const Clock::time_point start = Clock::now();
        for (int guess = 0; guess < kMeasured; ++guess) {
            guesses.Count(kHeld + guess, addresses[guess], now);
            guesses.TakePrecedence(kHeld + guess, addresses[guess], now);
        }
        return SecondsSince(start) * 1e6 / kMeasured;
    };
    figures["guess_count_empty_us"] = meanCost(0);
    figures["guess_count_full_us"] = meanCost(kHeld);
}

// A player's view of the crowd, by the figure's name and the path that asks for it.
struct View {
    std::string figure;
    std::string path;
};

// A named player in a team of their own, who has won stars in both tournaments, asks for the boards and searches.
std::vector<View> ViewsOf(BenchServer& server) {
    const auto login =
        FromJsonText<AuthenticationResult>(server.Get("Authenticate/AutheticateDevice/1.0/BenchViewer/None").body);
    const std::int64_t id = login.playerCookie.playerId;
    const std::string me = fmt::format("1.0/{}/{}", login.playerCookie.sessionToken, id);
    const std::string query = fmt::format("version=1.0&guid={}&playerId={}", login.playerCookie.sessionToken, id);
    server.Post(fmt::format("Authenticate/SetNikeName/{}?flagId=2&zoneId=", me), "Viewer");
    server.Post("Team/CreateTeam/1.0/" + login.playerCookie.sessionToken,
                ToJsonText(CreateTeamData{id, "Viewers", "", 0, 1, kOpenTeamType}));
    for (const auto type : {ETournamentType::Star, ETournamentType::Team})
        server.Controls().AddTournamentStars(id, type, 5);
    return {{"player_board_ms", "Leaderboard/PlayerLeaderboard?" + query + "&zoneId="},
            {"team_board_ms", "Leaderboard/TeamLeaderboard?" + query + "&zoneId="},
            {"team_tournament_board_ms", "Tournament/TeamTournament?" + query},
            {"star_tournament_board_ms", "Tournament/StarTournament?" + query},
            {"team_search_ms", fmt::format("Team/FindTeam/{}/team", me)}};
}

// The median time of one answer, in milliseconds.
double AnswerTime(const BenchServer& server, const std::string& path) {
    std::vector<double> times;
    const Clock::time_point start = Clock::now();
    while (std::ssize(times) < kTimesAsked && Clock::now() - start < kAskingTime) {
        const Clock::time_point asked = Clock::now();
        if (server.Get(path).status != 200) throw std::runtime_error("Refused: " + path);
        times.push_back(SecondsSince(asked) * 1000);
    }
    return Percentile(times, 0.5);
}

// Machines ask for `path` as fast as they are answered, and another asks whether the server is up now and then. Gives
// the longest that it waited, in seconds; one that got no answer counts as its patience.
double ProbesWait(const BenchServer& server, const std::string& path) {
    std::atomic<bool> isOver = false;
    double longest = 0;
    std::vector<std::jthread> flood;
    for (int client = 0; client < kFloodingMachines * kAtATime; ++client) {
        flood.emplace_back([&, client] {
            const std::string from = fmt::format("127.0.0.{}", 2 + client % kFloodingMachines);
            for (int sent = 0; sent < kMostFloodRequests && !isOver; ++sent) server.Get(path, {}, from);
        });
    }
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(500ms);
    while (Clock::now() - start < kFloodTime) {
        const Clock::time_point asked = Clock::now();
        const bool isAnswered = server.Get("probe", {}, "127.0.0.10", kProbePatience).status == 200;
        longest =
            std::max(longest, isAnswered ? SecondsSince(asked) : std::chrono::duration<double>(kProbePatience).count());
        std::this_thread::sleep_for(250ms);
    }
    isOver = true;
    return longest;
}

// The boards and the search beside a crowd, and the wait of a probe while machines ask for the slowest of them.
void MeasureViews(Figures& figures) {
    BenchServer server;
    server.Controls().AddCrowd(kCrowdPlayers - kCrowdTeams, kCrowdTeams);
    std::string slowest;
    double slowestTime = 0;
    for (const auto& [figure, path] : ViewsOf(server)) {
        figures[figure] = AnswerTime(server, path);
        if (figures[figure] > slowestTime) std::tie(slowest, slowestTime) = std::tie(path, figures[figure]);
    }
    figures["flooded_probe_wait_s"] = ProbesWait(server, slowest);
}

}  // namespace

Figures MeasureServer() {
    const World world({});
    BenchServer server;
    Figures figures;
    for (const int players : {100, 4'000, 20'000}) {
        server.GrowTo(players);
        figures[fmt::format("device_login_{}_ms", players)] = LogInCost(server) * 1000;
    }
    figures["device_login_ratio"] = figures.at("device_login_4000_ms") / figures.at("device_login_100_ms");
    figures["device_logins_per_s"] = 1000 / figures.at("device_login_20000_ms");
    figures["owner_wait_20_s"] = OwnersWait(server, 20, 2);
    figures["owner_wait_50_s"] = OwnersWait(server, 50, 3);
    figures["owner_wait_s"] = std::max(figures.at("owner_wait_20_s"), figures.at("owner_wait_50_s"));
    figures["typos_wait_250_s"] = OwnersWaitAfterTypos(server, 250);
    figures["typos_wait_500_s"] = OwnersWaitAfterTypos(server, 500);
    figures["owner_typos_wait_s"] = std::max(figures.at("typos_wait_250_s"), figures.at("typos_wait_500_s"));
    MeasureAttacks(server, figures);
    MeasureGuessCounts(figures);
    MeasureViews(figures);
    return figures;
}

}  // namespace yumbo::bench
