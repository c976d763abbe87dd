// A local server on the test's virtual clock, and players who talk to it without the game.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "online/api/PlayerServerData.h"
#include "online/api/RealTimeMessage.h"
#include "online/api/TeamRecords.h"
#include "online/realtime/WebSocketClient.h"
#include "standins/server/LocalServer.h"
#include "standins/server/ServerControls.h"
#include "standins/server/store/Database.h"
#include "support/FrameworkTest.h"
#include "support/HangGuard.h"

namespace yumbo::server {

// Counts the teams whose stored totals are not those of their members.
inline constexpr Sql kTotalsAmiss =
    "SELECT count(*) FROM teams WHERE (memberCount, score, helps) IS NOT (SELECT count(*), "
    "coalesce(sum(level + league), 0), coalesce(sum(helps), 0) FROM players WHERE teamId = +teams.id)";

// Counts the teams whose stored stars in a tournament are not those of their entries, and the teams with entries in a
// tournament that keep no stars there.
inline constexpr Sql kTournamentTotalsAmiss = R"(
    SELECT (SELECT count(*) FROM teamEntries t WHERE (score, entrants) IS NOT (
        SELECT sum(score), count(*) FROM entries e WHERE e.tournamentId = t.tournamentId AND e.teamId = t.teamId))
    + (SELECT count(*) FROM (SELECT DISTINCT tournamentId, teamId FROM entries WHERE teamId IN (SELECT id FROM teams)) e
        WHERE NOT EXISTS (SELECT 1 FROM teamEntries t WHERE t.tournamentId = e.tournamentId AND t.teamId = e.teamId)))";

inline constexpr std::int64_t kOpenSampleTeam = 1;
inline constexpr std::int64_t kClosedSampleTeam = 3;

class ServerTest : public FrameworkTest {
protected:
    ServerTest();

    // Checks what the server has prepared: no statement reads the whole of a table that grows with the players or the
    // teams. Done before every restart and at the end of each test.
    void TearDown() override;
    // On the same folder and port.
    void RestartServer();
    ServerControls Controls() { return ServerControls(*server); }
    // Moves the clock and lets the server act on it.
    void Skip(double seconds);

    ServerOptions options;
    std::optional<LocalServer> server;
};

// Authenticates by a device id equal to its name. Every call blocks.
class Peer {
public:
    Peer(const LocalServer& server, const std::string& name, int level = 40,
         HttpOptions options = {.timeout = kHangGuard});

    // In a path, "{v}" stands for the version and the token, "{me}" for those and the player's id, and "{q}" for the
    // three as a query.
    HttpAnswer Get(const std::string& path, const HttpHeaders& headers = {}) const;
    HttpAnswer Post(const std::string& path, const std::string& body, const HttpHeaders& headers = {}) const;
    HttpAnswer PostSigned(const std::string& path, const std::string& body) const;
    template <class T>
    T Read(const std::string& path) const {
        return FromJsonText<T>(Get(path).body);
    }
    HttpHeaders ModuleHeaders() const;

    std::int64_t CreateTeam(int type) const;
    int Join(std::int64_t teamId) const;

    void Connect();
    PlayerSocialData Open();
    void SendRaw(const std::string& bytes) { _socket->Send(bytes, {}); }
    // The next message as "method data", or "closed reason". Counts of who is on line are passed over.
    std::string Hear();
    // Sends a command and hears.
    std::string Ask(const std::string& method, const std::string& data = "");
    std::string Id() const { return std::to_string(id); }

    std::int64_t id = 0;
    std::string token;

private:
    std::string Expand(const std::string& path) const;
    void Note(std::string message);

    std::string _address;
    HttpOptions _options;
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<std::string> _heard;
    std::optional<WebSocketClient> _socket;
};

}  // namespace yumbo::server
