/*
 * Runs a local server on a virtual clock for each test and speaks to it as players would, by HTTP
 * and by a web socket. The fixture starts the server, restarts it on the same folder and port, and
 * at the end inspects its query plans and stored totals. A Peer signs in when built, and the id
 * and token it gets go into its later requests. Messages from its socket pass through a locked
 * queue, which Hear empties one at a time in the order of arrival.
 */
#include "standins/ServerTest.h"

#include <algorithm>
#include <array>
#include <regex>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "online/OnlineSettings.h"
#include "online/transport/HashUtillity.h"

namespace yumbo::server {
namespace {

// Tables that grow with the players or the teams.
constexpr std::array<std::string_view, 12> kGrowing = {"players",     "teams",         "teamNames",     "secrets",
                                                       "messages",    "bars",          "lives",         "entries",
                                                       "teamEntries", "eventProgress", "compensations", "chores"};
// Partial indexes that hold the samples alone.
constexpr std::array<std::string_view, 2> kSamplesOnly = {"samplesByTeam", "sampleTeams"};
// A control that no request reaches.
constexpr std::array<std::string_view, 1> kWholeReads = {"UPDATE players SET league = 1"};

// The table that a name in the statement stands for.
std::string TableOf(const std::string& sql, const std::string& name) {
    // An alias must start with a small letter, so a keyword is not taken for one. In "FROM
    // teamEntries t WHERE" the name "t" gives teamEntries; in "FROM players WHERE" nothing matches
    // and "players" comes back as it is.
    static const std::regex kNamed(R"((?:FROM|JOIN) (\w+) ([a-z]\w*))");
    for (std::sregex_iterator at(sql.begin(), sql.end(), kNamed), end; at != end; ++at) {
        if ((*at)[2] == name) return (*at)[1];
    }
    return name;
}

// A whole table is read unless the scan walks an index in the order asked and stops at the limit, or the index holds
// only samples. The checks that an insert or a delete makes of the rows that refer to it show as scans of their
// index, but seek in it, and so does a full-text match.
bool ReadsAWholeTable(const StatementPlan& plan) {
    // Captures the table or alias, the index if there is one, and the M of a full-text match.
    // Steps that begin with SEARCH do not match at all, as they seek.
    static const std::regex kScan(R"(^SCAN (\w+)(?: USING (?:COVERING )?INDEX (\w+)| VIRTUAL TABLE INDEX \d+:(M))?)");
    // A temporary tree for the order means that the rows are read before they are sorted, so a
    // limit would not stop the scan early.
    const bool isSorted = std::ranges::none_of(
        plan.steps, [](const std::string& step) { return step.starts_with("USE TEMP B-TREE FOR ORDER BY"); });
    const bool isProbe = plan.sql.starts_with("INSERT ") || plan.sql.starts_with("DELETE ");
    const bool isWalk = isProbe || (isSorted && plan.sql.find(" LIMIT ") != std::string::npos);
    return std::ranges::any_of(plan.steps, [&](const std::string& step) {
        std::smatch scan;
        if (!std::regex_search(step, scan, kScan)) return false;
        if (std::ranges::find(kGrowing, TableOf(plan.sql, scan[1])) == kGrowing.end()) return false;
        if (scan[3].matched) return false;
        // A scan with no index fails even under a limit. So does one of a virtual table without a
        // match, since the optional part of the pattern then captures nothing.
        if (!scan[2].matched) return true;
        return !isWalk && std::ranges::find(kSamplesOnly, scan[2].str()) == kSamplesOnly.end();
    });
}

}  // namespace

ServerTest::ServerTest() {
    options = {.dataFolder = dataFolder.Path() / "server",
               .assetFolder = world->Outside().assetFolder,
               .utcNow = clock.Reader()};
    RestartServer();
    // The first start has no port set. Keeping the one it got lets a restarted server answer at
    // the address that the peers already hold.
    options.listen.port = server->Port();
    world->Outside().serverAddress = server->Address();
}

void ServerTest::TearDown() {
    // A test may have closed the server itself to work on its database, and then there are no
    // plans to ask for.
    if (!server) return;
    // The plans come from the running server, so they must be read before it is closed for the
    // check of the totals.
    for (const StatementPlan& plan : Controls().Plans()) {
        if (std::ranges::any_of(kWholeReads, [&](auto part) { return plan.sql.find(part) != std::string::npos; })) {
            continue;
        }
        EXPECT_FALSE(ReadsAWholeTable(plan)) << plan.sql << "\n" << fmt::format("{}", fmt::join(plan.steps, "\n"));
    }
    // Whatever the test did, each team's stored totals are those of its members, and its stars those of its entries.
    server.reset();
    Database db(options.dataFolder / "server.db");
    EXPECT_EQ(db.Number(kTotalsAmiss), 0);
    EXPECT_EQ(db.Number(kTournamentTotalsAmiss), 0);
}

void ServerTest::RestartServer() {
    // The old server's plans are checked before it goes. If a test has closed it already, the new
    // one simply starts on the folder as the test left it.
    if (server) TearDown();
    server.reset();
    server.emplace(options);
}

void ServerTest::Skip(double seconds) {
    clock.Skip(TimeSpan::FromSeconds(seconds));
    // The clock moves first, so that the server acts on the new time. A server must be running.
    server->Open();
}

Peer::Peer(const LocalServer& server, const std::string& name, int level, HttpOptions options)
    : _address(server.Address()), _options(std::move(options)) {
    // The name is the device id, so a second Peer of the same name is the same player. It also
    // sends its level again, 40 unless told otherwise.
    const auto result = Read<AuthenticationResult>("Authenticate/AutheticateDevice/1.0/" + name + "/None");
    id = result.playerCookie.playerId;
    token = result.playerCookie.sessionToken;
    // The paths below need the id and the token, so both are set before this.
    EXPECT_EQ(Post("Authenticate/SetNikeName/{me}?flagId=2&zoneId=", name).body, "Northland");
    const PlayerServerData progress{.playerId = id, .levelIndex = level};
    EXPECT_EQ(PostSigned("GameData/SyncGameData/{v}", ToJsonText(progress)).status, 200);
}

std::string Peer::Expand(const std::string& path) const {
    // With token T and id 7, "Team/CheckTeamState/{me}" ends in "Team/CheckTeamState/1.0/T/7". Any
    // other brace in a path would be read as a field by the formatter.
    return _address + fmt::format(fmt::runtime(path), fmt::arg("v", "1.0/" + token),
                                  fmt::arg("me", "1.0/" + token + "/" + Id()),
                                  fmt::arg("q", "version=1.0&guid=" + token + "&playerId=" + Id()));
}

HttpAnswer Peer::Get(const std::string& path, const HttpHeaders& headers) const {
    return Exchange({Expand(path), headers, std::nullopt, _options});
}

HttpAnswer Peer::Post(const std::string& path, const std::string& body, const HttpHeaders& headers) const {
    return Exchange({Expand(path), headers, body, _options});
}

HttpAnswer Peer::PostSigned(const std::string& path, const std::string& body) const {
    const HashUtillity keys(OnlineSettings::Load().signingKeys);
    // The signature covers the exact text of the body with a key made for this player's id, so the
    // same text must be signed and sent.
    return Post(path, body, {{"Authorization", HashUtillity::Sign(body, keys.GetValidationCode(id))}});
}

HttpHeaders Peer::ModuleHeaders() const {
    return {{"x-api-key", "demo-play"}, {"sessionToken", token}, {"playerId", Id()}};
}

std::int64_t Peer::CreateTeam(int type) const {
    // The answer is the bare id of the team; anything that is not a number makes stoll throw and
    // ends the test.
    return std::stoll(Post("Team/CreateTeam/{v}", ToJsonText(CreateTeamData{id, "Our team", "", 0, 1, type})).body);
}

int Peer::Join(std::int64_t teamId) const { return Get("Team/JoinTeam/{me}/" + std::to_string(teamId)).status; }

void Peer::Note(std::string message) {
    const std::scoped_lock lock(_mutex);
    // Counts of players on line come whenever someone connects or leaves, and would make the order
    // of messages hard to foresee.
    if (!message.starts_with(UPDATE_ONLINE_COUNT_METHOD)) _heard.push_back(std::move(message));
    _arrived.notify_one();
}

void Peer::Connect() {
    // The old socket goes before the queue is cleared, so that its last messages do not stand
    // before those of the new one.
    _socket.reset();
    _heard.clear();
    const WebSocketClient::Listener listener{[] {},
                                             [this](std::string bytes) {
                                                 const auto message = FromJsonText<RealTimeMessage>(bytes);
                                                 Note(message.methodName + " " + message.data);
                                             },
                                             [this](SocketEnd end) { Note("closed " + end.closeDescription); }};
    const std::string address = "ws" + _address.substr(4) + "ws?PlayerId=" + Id() + "&SessionToken=" + token;
    _socket.emplace(Url::Parse(address), _options, listener, nullptr);
}

PlayerSocialData Peer::Open() {
    Connect();
    const std::string first = Hear();
    if (!first.starts_with("TeamStatus ")) throw std::runtime_error("The channel began with " + first);
    return FromJsonText<PlayerSocialData>(first.substr(first.find(' ')));
}

std::string Peer::Hear() {
    std::unique_lock lock(_mutex);
    // Gives up after the guard time, so a missing message fails a comparison instead of hanging
    // the run.
    if (!_arrived.wait_for(lock, kHangGuard, [this] { return !_heard.empty(); })) return "nothing";
    std::string message = std::move(_heard.front());
    _heard.pop_front();
    return message;
}

std::string Peer::Ask(const std::string& method, const std::string& data) {
    SendRaw(ToJsonText(RealTimeMessage{method, data}));
    // This is the oldest message in the queue, not surely the answer, so earlier notices must be
    // heard first.
    return Hear();
}

}  // namespace yumbo::server
