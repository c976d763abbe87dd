// What tests and tools can make a local server do. None of it can be reached over the network. Each call returns when
// it has taken effect, and all but Fail outlast a restart. What the server cannot do throws std::invalid_argument.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/HttpStatusCode.h"
#include "online/api/PlayerServerData.h"
#include "online/api/TournamentRecords.h"
#include "standins/server/rules/EventChoice.h"
#include "standins/server/rules/SlowWork.h"
#include "standins/server/store/Database.h"

namespace yumbo::server {

class LocalServer;
struct Realm;

class ServerControls {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    explicit ServerControls(LocalServer& server) : _server(server) {}

    // Answers requests whose path begins so ("Team/JoinTeam", "api/events", "" for all) with this status. The team
    // channel, "ws", is closed with it.
    void Fail(std::string pathPrefix, HttpStatusCode status, int times = kAlways);
    void StopFailing();
    // Holds the server's thread this long before each request whose path begins so, and before each message on the
    // team channel if it begins "ws", as a machine too busy to run the server would; zero ends it.
    void Stall(std::string pathPrefix, std::chrono::milliseconds length);

    PlayerServerData CopyOf(std::int64_t playerId);
    // Stores its levels, coins, stars and stock, and answers the player's next sync with the result.
    void PushCopy(const PlayerServerData& copy);
    // The game learns of it at its next authentication. Without a length it is permanent.
    void Ban(std::int64_t playerId, PlayerBanType type, std::optional<TimeSpan> length = {});
    void Unban(std::int64_t playerId) { Ban(playerId, PlayerBanType::None, TimeSpan{}); }
    // Forgets the player, whose next authentication is answered with 204.
    void Reset(std::int64_t playerId);
    void GrantCompensation(std::int64_t playerId, const std::string& productId);

    // Other players, who do only what they are told here. Their names must have 3 to 20 characters.
    std::int64_t AddPlayer(const std::string& name, int level);
    // A nameless player with an account, as made by signing up from nowhere, with a password hashed beforehand
    // (secrets::HashPassword) so that many cost one hash. Gives the account's kept credential.
    std::string AddAccount(const std::string& email, const std::string& passwordHash);
    // Gives the status that the game would get: 200 joined, 202 applied, or the refusal. With an address, as if the
    // player asked from there, which the limits on applications count; without one, from within the server.
    HttpStatusCode JoinTeam(std::int64_t playerId, std::int64_t teamId, const std::string& address = {});
    void Say(std::int64_t playerId, const std::string& text);
    void AskForLives(std::int64_t playerId);
    void GiveLife(std::int64_t donorId, std::int64_t askerId);
    // The line is named by its author and the time the server gave it.
    void Report(std::int64_t reporterId, std::int64_t authorId, std::int64_t createTime);
    // As if by the leader, whoever that is.
    void Kick(std::int64_t playerId);
    // As if the member left the team.
    void Leave(std::int64_t playerId);
    void NotifyTeam(std::int64_t teamId, const std::string& text);

    // The game reads the list once, as it starts. ServeEvents takes any text, sound or not.
    void ChooseEvents(const std::vector<EventChoice>& choices);
    void ServeEvents(const std::string& json);
    void FollowCalendar();

    // As if won in levels. A few hundred take first place.
    void AddTournamentStars(std::int64_t playerId, ETournamentType type, int stars);
    // The next ones begin at once. A game whose countdown is running learns of it from the board, or when restarted.
    void EndTournaments();
    // How many of the player's tournaments of this kind are settled: claimed, or shown to hold no reward.
    int SettledTournaments(std::int64_t playerId, ETournamentType type);
    // Everyone in the league goes back to its first level.
    void ResetLeague();

    // What strangers can add at no cost, made straight in the store, since the routes that make it would take long:
    // accounts without a name, ranked above everyone, each known at as many addresses as it keeps, the loopback among
    // them; and teams of one named member each, with "Crowd" in their names, which ask a higher level than most players
    // have, and whose member has won stars in both tournaments. Each team holds a chat line, and a closed one an
    // application from one of the nameless, if there are any. The full-text index of the names is left merged, as a
    // server's is between the merges that its writes do.
    void AddCrowd(int namelessPlayers, int teams);
    // Bars of the team that strangers can make from as many addresses, each its own: denials of their accounts, places
    // of their applications that ended unanswered, and as many again of both that have ended and wait to be let go.
    void AddBars(std::int64_t teamId, int addresses);

    // Of every statement that the server has prepared since it started.
    std::vector<StatementPlan> Plans();
    // The work of the server's statements since the last call (Database::TakeWork). A call that follows a request's
    // answer weighs that request.
    std::int64_t TakeWork();
    // The order in which the server has let slow work, such as password checks, wait and begin since the last call.
    std::vector<SlowWorkStep> TakeSlowWorkSteps();
    // While held, no slow work begins, and requests that need it wait; the work under way goes on. Like Fail, it does
    // not outlast a restart.
    void HoldSlowWork(bool isHeld);
    // How many peers the listener has let go since the server started for sending their request slower than its limits
    // allow (ListenOptions).
    std::size_t SlowSendersLetGo() const;

private:
    void Transact(const std::function<void(Realm&)>& work);

    LocalServer& _server;
};

}  // namespace yumbo::server
