/*
 * Runs the team channel through its life: Open seats a player and sends the snapshot, Receive
 * turns each message into a command, and Close gives up the seat. The seat in the realm's presence
 * is what ties a channel to its player and team between these calls. Commands are looked up in one
 * table, and their handlers leave the rules to the teams and chat functions, announcing or
 * reporting the outcome. Malformed or forbidden commands are refused by throwing.
 */
#include "standins/server/api/TeamChannel.h"

#include <fmt/core.h>

#include "framework/utility/StringExtensions.h"
#include "online/api/RealTimeMessage.h"
#include "standins/server/api/Router.h"
#include "standins/server/rules/Chat.h"
#include "standins/server/rules/Samples.h"

namespace yumbo::server::channel {
namespace {

// Holds only references, the data being a local of Receive, so a command must not be kept beyond
// its handler's call.
struct Command {
    Realm& realm;
    IChannel& channel;
    const Player& sender;
    const std::string& data;
};

// The reward is offered while the player is not yet marked as welcomed, so the player passed in
// must have been read before Open sets that mark.
PlayerSocialData Snapshot(Realm& realm, const Player& player, const Team& team) {
    return {.teamInfo = {team.id, team.name, team.leaderId, team.description, team.requiredLevel, team.flag, team.type,
                         team.zone, team.score, team.helps},
            .teamMembers = teams::Members(realm, team.id),
            .teamMessages = chat::History(realm, team.id),
            .onlinePlayers = chat::OnlineCount(realm, team.id),
            .donateDate = player.askedForLives.ToBinary(),
            .hasReward = !player.isWelcomed,
            .repLimit = realm.settings.reportLimit};
}

void Accept(const Command& command) {
    const Id applicantId = NumberIn(command.data);
    const Team team = teams::LedBy(command.realm, command.sender);
    // A null reason means success. Otherwise only the leader's own channel is told, as the reason
    // and the applicant's id joined by "&", and the online count is not announced.
    if (const char* reason = teams::Accept(command.realm, team, applicantId)) {
        command.realm.presence.Tell(command.channel, JOIN_ERROR_METHOD, fmt::format("{}&{}", reason, applicantId));
    } else {
        chat::AnnounceOnlineCount(command.realm, team.id);
    }
}

void Deny(const Command& command) {
    teams::Deny(command.realm, teams::LedBy(command.realm, command.sender), NumberIn(command.data));
}

void Kick(const Command& command) {
    const Team team = teams::LedBy(command.realm, command.sender);
    const std::optional<Player> member = players::Find(command.realm, NumberIn(command.data));
    // An unknown player or one of another team is passed over silently, as when the member has
    // left before the command arrives. The leader's own id, by contrast, is refused with 403.
    if (!member || member->teamId != team.id) return;
    Require(member->id != team.leaderId, Status::Forbidden);
    teams::Kick(command.realm, *member);
}

void Edit(const Command& command) {
    // Called only for its refusal of a sender who does not lead the team; the team it returns is
    // not needed.
    teams::LedBy(command.realm, command.sender);
    teams::Edit(command.realm, command.sender, FromJsonText<NewTeamInfo>(command.data));
}

void Leave(const Command& command) { teams::Leave(command.realm, command.sender); }

void Say(const Command& command) {
    // The pace is kept by player id, not by channel, so opening a second connection gives no extra
    // allowance. It is taken before the message is stored.
    Require(command.realm.chatPace.Take(command.sender.id, command.realm.now), Status::TooManyRequests);
    chat::Say(command.realm, command.sender, command.data);
    samples::OnSaid(command.realm, command.sender);
}

void Report(const Command& command) {
    // Expects exactly two whole numbers, such as "12&34". Any other count of fields is refused
    // with 400 before a number is read.
    const std::vector<std::string> fields = StringExtensions::Split(command.data, '&');
    Require(fields.size() == 2, Status::BadRequest);
    chat::Report(command.realm, command.sender, NumberIn(fields[0]), NumberIn(fields[1]));
}

void AskForLives(const Command& command) {
    if (const char* reason = chat::AskForLives(command.realm, command.sender)) {
        return command.realm.presence.Tell(command.channel, DONATE_ERROR_METHOD, reason);
    }
    samples::OnAskedForLives(command.realm, command.sender);
}

void GiveLife(const Command& command) {
    const Id askerId = NumberIn(command.data);
    if (const char* reason = chat::GiveLife(command.realm, command.sender, askerId)) {
        return command.realm.presence.Tell(command.channel, DONATE_ERROR_METHOD, reason);
    }
    // The samples are told who received the life, not who gave it.
    samples::OnGivenLife(command.realm, askerId);
}

struct Handler {
    std::string_view method;
    void (*handle)(const Command&);
};

// The single list of commands: Receive looks methods up here and Methods reports them from here,
// so a new command needs only its row.
constexpr Handler kHandlers[] = {
    {ADD_NEW_MEMBER_METHOD, Accept}, {DENY_JOIN_METHOD, Deny},           {KICK_MEMBER_METHOD, Kick},
    {UPDATE_TEAM_INFO_METHOD, Edit}, {LEAVE_TEAMS_METHOD, Leave},        {TEXT_MESSAGE_METHOD, Say},
    {REPORT_ABUSE_METHOD, Report},   {ASK_DONATION_METHOD, AskForLives}, {DONATE_MEMBER_METHOD, GiveLife},
};

}  // namespace

void Open(Realm& realm, const std::shared_ptr<IChannel>& channel, const Request& upgrade) {
    const auto arguments = Target(upgrade.target).Match(Target("ws?SessionToken={1}&PlayerId={2}"));
    Require(arguments.has_value(), Status::NotFound);
    const Player player = players::BySession(realm, arguments->at(1));
    // Compared as text, so the id must be written just as the server writes it: "007" does not
    // match player 7.
    Require(arguments->at(2) == std::to_string(player.id), Status::Unauthorized);
    const Team team = teams::Get(realm, player.teamId);

    // The seat is taken before the snapshot is built, so its online count is read with this player
    // already present. All refusals above come earlier and leave no seat behind.
    realm.presence.Add({channel, player.id, team.id});
    realm.presence.Tell(*channel, TEAM_STATUS_METHOD, ToJsonText(Snapshot(realm, player, team)));
    // Follows the snapshot, so a failure while building it leaves the welcome reward still due.
    realm.db.Run("UPDATE players SET isWelcomed = 1 WHERE id = ?", player.id);
    chat::AnnounceOnlineCount(realm, team.id);
    samples::OnChannelOpened(realm, player);
}

void Receive(Realm& realm, IChannel& channel, const std::string& message) {
    const Presence::Seat* seat = realm.presence.Find(channel);
    // A channel without a seat has no player to act for, so it is closed with the code that the
    // game reads as having no team.
    if (!seat) return channel.Close(Status::NoContent);
    // Read afresh for each message, so a ban or a change of team since the last one takes effect
    // at once.
    const Player sender = players::Get(realm, seat->playerId);

    RequirePlainBody(message);
    const auto [method, data] = FromJsonText<RealTimeMessage>(message);
    // The data is text inside JSON, where escapes can spell characters that the first check saw
    // only in escaped form, so the decoded text is checked again.
    RequirePlainBody(data);
    const Handler* handler = std::ranges::find(kHandlers, method, &Handler::method);
    Require(handler != std::end(kHandlers), Status::NotFound);
    // A banned player may still leave the team, but do nothing else here.
    Require(!sender.IsBanned(realm.now) || method == LEAVE_TEAMS_METHOD, Status::Forbidden);
    handler->handle({realm, channel, sender, data});
}

void Close(Realm& realm, IChannel& channel) {
    const Presence::Seat* seat = realm.presence.Find(channel);
    if (!seat) return;
    // Copied out because the seat belongs to the presence and must not be read after Remove. The
    // announcement follows the removal, so the count no longer includes this channel.
    const Id teamId = seat->teamId;
    realm.presence.Remove(channel);
    chat::AnnounceOnlineCount(realm, teamId);
}

std::vector<std::string_view> Methods() {
    std::vector<std::string_view> methods;
    for (const Handler& handler : kHandlers) methods.push_back(handler.method);
    return methods;
}

}  // namespace yumbo::server::channel
