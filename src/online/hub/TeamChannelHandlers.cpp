/*
 * Turns the messages of the team channel into changes of the player's and the team's profile, and
 * into events for the rest of the game. RegisterMethods ties each method name to a handler: text
 * handlers run at once, while record handlers wait in Receive until a worker has read the data.
 * Handlers that change a profile mostly do so before they broadcast, so that listeners find the
 * new state. When the player leaves or is kicked, the team is forgotten and the channel is
 * stopped.
 */
#include "online/hub/TeamChannelHandlers.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/StatusNames.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/utility/StringExtensions.h"
#include "online/api/IRealTimeService.h"
#include "online/api/ISocialProfile.h"
#include "online/api/RealTimeMessage.h"
#include "online/transport/WireText.h"
#include "player/api/CRorevuzConverter.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// Looked up in the locator on each call, so the free handlers below need no object of their own.
IPlayerProfile& Player() { return Service<IPlayerProfile>(); }
ISocialProfile& Team() { return Service<ISocialProfile>(); }

std::optional<std::int64_t> ReadId(std::string_view text) { return ReadNumber<std::int64_t>(text); }

// The first two fields of "a&b". Warns when there are fewer.
std::optional<std::pair<std::string, std::string>> ReadPair(const std::string& data) {
    // "5&9" gives "5" and "9"; a lone "5" is logged and gives nothing. The fields may still be
    // empty or not be numbers, so callers check them.
    const std::vector<std::string> fields = StringExtensions::Split(data, '&');
    if (fields.size() >= 2) return std::pair(fields[0], fields[1]);
    Log::Warning("{}", data);
    return std::nullopt;
}

// The id and the team's data go together, so that the two profiles do not disagree about
// membership.
void ForgetTeam() {
    Player().SetTeamId(0);
    Team().ClearData();
}

// Gives the member's name, ready for display.
std::string RemoveMember(std::int64_t playerId, std::int64_t leaderId) {
    // The name is stored with the member, so removal has to hand it out.
    return CRorevuzConverter::ToRorevuzWithoutNumber(Team().RemoveTeamMember(playerId, leaderId));
}

void OnConnect() { Events().BroadcastEvent(ETypeEvent::OnRealtimeServiceStart); }

void OnDisconnect(int statusCode) {
    // A close code need not be an HTTP status. One without a name is reported as 417, so listeners
    // get only named values.
    const HttpStatusCode status =
        IsNamedStatus(statusCode) ? static_cast<HttpStatusCode>(statusCode) : HttpStatusCode::ExpectationFailed;
    Events().BroadcastEvent(ETypeEvent::OnRealTimeServiceStop, status);
}

void OnError(const std::string& error) { Log::Error("Team channel: {}", error); }

void OnRecieveTeamStatus(const PlayerSocialData& snapshot) {
    // Must be asked before SetTeamId, which may change the answer. Later snapshots for a player
    // already in a team skip the join event.
    if (!Player().IsTeamMember()) Events().BroadcastEvent(ETypeEvent::OnJoinToPublicTeam);
    Player().SetTeamId(snapshot.TeamId());
    Team().SetTeamData(snapshot.teamInfo, snapshot.teamMembers);
    // Sent last, once both profiles hold the snapshot.
    Events().BroadcastEvent(ETypeEvent::OnSocialDataSynced, snapshot);
}

// The member is in the list before the event, so a listener can already look up the name.
void OnRecieveAddTeamMember(const AddMemberData& member) {
    if (!member.IsValid()) return;
    Team().AddTeamMember(member);
    Events().BroadcastEvent(ETypeEvent::OnUserAdded, member);
}

void OnRecieveJoinRequest(const JoinRequestData& request) {
    if (request.IsValid()) Events().BroadcastEvent(ETypeEvent::OnJoinRequest, request);
}

// An id that cannot be read is dropped without a log line.
void OnRecieveDenyJoin(const std::string& data) {
    if (const auto applicant = ReadId(data)) Events().BroadcastEvent(ETypeEvent::OnDenyJoinRequest, *applicant);
}

void OnTeamInfoUpdate(const NewTeamInfo& info) {
    // Goes out before the refresh, so a listener that reads the profile at once still finds the
    // old values. The refresh then sends its own event with the new ones.
    if (Team().TeamLeaderId() == Player().PlayerId()) Events().BroadcastEvent(ETypeEvent::OnTeamTypeChanged);
    Team().RefreshSocialData(info.teamName, info.description, info.teamType, info.requireLevel);
}

void OnRecieveTextMessage(const ChatMessageData& message) {
    if (!message.IsValid()) return;
    // The message holds only the owner's id, so the name comes from the member list. It is empty
    // when the owner is no longer in the team.
    Events().BroadcastEvent(ETypeEvent::OnTextMessageReceived, Team().GetMemberName(message.ownerId), message);
}

void OnTeamScoreUpdate(const MemberScoreData& score) {
    if (!score.IsValid()) return;
    Team().UpdateMemberScore(score.playerId, score.levelScore, score.leagueScore);
    Events().BroadcastEvent(ETypeEvent::OnMemberScoreUpdate);
}

void OnNotification(const NotificationMessageData& notice) {
    Events().BroadcastEvent(ETypeEvent::OnNotificationReceived, notice);
}

void OnOnlineMembersUpdate(const std::string& data) {
    if (const auto count = ReadNumber<int>(data)) Events().BroadcastEvent(ETypeEvent::OnOnlineMemberChanged, *count);
}

void OnAskForDonation(const std::string& data) {
    const auto asker = ReadId(data);
    // Sent even for an asker who is not in the list, with an empty name.
    if (asker) Events().BroadcastEvent(ETypeEvent::OnAskDonation, *asker, Team().GetMemberName(*asker));
}

// The data is "target&donor": "12&7" means that 7 helped 12, and the help is counted for 7.
void OnMemberDonated(const std::string& data) {
    const std::vector<std::string> fields = StringExtensions::Split(data, '&');
    if (fields.size() < 2) return;
    const std::int64_t target = ReadId(fields[0]).value_or(0);
    const std::int64_t donor = ReadId(fields[1]).value_or(0);
    if (target <= 0 || donor <= 0) return;
    // Counts towards the team's week even when the donor is not in the list, but then no event
    // follows, as there is no index to report.
    const int donorIndex = Team().AddPlayerHelpCount(donor);
    if (donorIndex >= 0) Events().BroadcastEvent(ETypeEvent::OnPlayerDonated, target, donor, donorIndex);
}

// The data is "reason&applicant". An empty reason or an id that is not above 0 is dropped.
void OnReciveJoinError(const std::string& data) {
    const auto fields = ReadPair(data);
    if (!fields) return;
    const std::string& reason = fields->first;
    const std::int64_t applicant = ReadId(fields->second).value_or(0);
    if (!reason.empty() && applicant > 0) Events().BroadcastEvent(ETypeEvent::OnAcceptJoinError, reason, applicant);
}

void OnReciveDonateError(const std::string& reason) {
    if (reason != "StorageLimit") return;
    // Reuses the event of a donation request with a reserved id in place of a player's, so
    // listeners have to test for that id first. The types are spelled out to match the payload
    // that OnAskForDonation sends.
    Events().BroadcastEvent<std::int64_t, std::string>(ETypeEvent::OnAskDonation, kStorageLimitAskerId, "");
}

void OnReciveHelpsReset(const std::string&) {
    Team().ResetTeamHelps();
    Events().BroadcastEvent(ETypeEvent::OnTeamHelpsReset);
}

void OnReciveLeagueReset(const std::string&) {
    Team().ResetLeagueScores();
    Events().BroadcastEvent(ETypeEvent::OnLeagueReset);
}

void OnReciveReportAbuse(const std::string& data) {
    const std::vector<std::string> fields = StringExtensions::Split(data, '&', 3);
    // Too few fields is an error for whoever awaits the handler, while a field that is not a
    // number is just dropped below.
    if (fields.size() < 3) throw std::runtime_error("An abuse report has fewer than three fields");
    const auto reporter = ReadId(fields[0]);
    const auto author = ReadId(fields[1]);
    const auto time = ReadId(fields[2]);
    if (reporter && author && time) Events().BroadcastEvent(ETypeEvent::OnReportAbuse, *reporter, *author, *time);
}

void OnReciveChangeName(const ChangeNameData& change) {
    // The player's own change is not announced from here.
    if (change.playerId == Player().PlayerId()) return;
    Events().BroadcastEvent(ETypeEvent::OnPlayerNameChange, change.name, change.flagId, change.playerId);
}

void OnReciveError(const std::string& text) { Log::Error("Server Error : {}", text); }

// Gives a plain handler the Task form that registered methods need. It never suspends, and an
// exception from the handler ends up in the task.
Task<> HandleAtOnce(void (*handle)(const std::string&), std::string data) { co_return handle(data); }

}  // namespace

// The counter is taken by reference because Receive has to notice when it changes. Both arguments
// must outlive this object.
TeamChannelHandlers::TeamChannelHandlers(IRealTimeService& realTime, const std::uint32_t& branchId)
    : _realTime(realTime), _branchId(branchId) {}

ChannelEvents TeamChannelHandlers::ConnectionEvents() {
    return {.onConnect = OnConnect, .onClose = OnDisconnect, .onError = OnError};
}

// The registered callbacks hold this object's address, so it must live as long as the channel may
// call them.
void TeamChannelHandlers::RegisterMethods() {
    using Self = TeamChannelHandlers;
    OnRecord(TEAM_STATUS_METHOD, OnRecieveTeamStatus);
    OnRecord(ADD_NEW_MEMBER_METHOD, OnRecieveAddTeamMember);
    OnRecord(JOIN_REQUEST_METHOD, OnRecieveJoinRequest);
    OnText(DENY_JOIN_METHOD, OnRecieveDenyJoin);
    // Leaving and being kicked are member functions because they may have to stop the channel and
    // wait for that.
    _realTime.RegisterMethod(LEAVE_TEAMS_METHOD, std::bind_front(&Self::OnRecieveTeamLeave, this));
    _realTime.RegisterMethod(KICK_MEMBER_METHOD, std::bind_front(&Self::OnRecieveKickMember, this));
    OnRecord(UPDATE_TEAM_INFO_METHOD, OnTeamInfoUpdate);
    OnRecord(TEXT_MESSAGE_METHOD, OnRecieveTextMessage);
    OnRecord(UPDATE_TEAM_SCORE_METHOD, OnTeamScoreUpdate);
    _realTime.RegisterMethod(NOTIFICATION_MESSAGE_METHOD, std::bind_front(&Self::OnRecieveNotificationMessage, this));
    OnText(UPDATE_ONLINE_COUNT_METHOD, OnOnlineMembersUpdate);
    OnText(ASK_DONATION_METHOD, OnAskForDonation);
    OnText(DONATE_MEMBER_METHOD, OnMemberDonated);
    OnText(JOIN_ERROR_METHOD, OnReciveJoinError);
    OnText(DONATE_ERROR_METHOD, OnReciveDonateError);
    OnText(HELPS_RESET_METHOD, OnReciveHelpsReset);
    OnText(LEAGUE_RESET_METHOD, OnReciveLeagueReset);
    OnText(REPORT_ABUSE_METHOD, OnReciveReportAbuse);
    // A changed name is delivered even if a reset came while it was being read.
    OnRecord(CHANGE_NAME_METHOD, OnReciveChangeName, AfterReset::Deliver);
    OnText(ERROR_METHOD, OnReciveError);
}

void TeamChannelHandlers::OnText(const char* method, void (*handle)(const std::string&)) {
    // Binds the handler as the first argument, which leaves the message's data as the only open
    // one.
    _realTime.RegisterMethod(method, std::bind_front(HandleAtOnce, handle));
}

template <class Data>
void TeamChannelHandlers::OnRecord(const char* method, void (*handle)(const Data&), AfterReset afterReset) {
    _realTime.RegisterMethod(method,
                             [=, this](std::string data) { return Receive(std::move(data), handle, afterReset); });
}

template <class Data>
Task<> TeamChannelHandlers::Receive(std::string data, void (*handle)(const Data&), AfterReset afterReset) {
    // Copied before the wait, to be compared after it. If it was 4 and the counter is 5 by then, a
    // reset came in between and the message belongs to the old state.
    const std::uint32_t generation = _branchId;
    const std::optional<Data> payload = co_await ReadRecordOnWorker<Data>(std::move(data));
    // Checked ahead of the generation, so unreadable data is an error even after a reset.
    if (!payload) throw std::runtime_error("A message's data cannot be read");
    if (generation == _branchId || afterReset == AfterReset::Deliver) handle(*payload);
}

Task<> TeamChannelHandlers::OnRecieveNotificationMessage(std::string data) {
    // Blank data is skipped here, as Receive would throw if it could not read a record from it.
    if (!StringExtensions::IsNullOrWhiteSpace(data)) co_await Receive(data, OnNotification, AfterReset::Drop);
}

// The data is "leaver&leader", with the leader who is in charge after the departure.
Task<> TeamChannelHandlers::OnRecieveTeamLeave(std::string data) {
    const auto fields = ReadPair(data);
    if (!fields) co_return;
    const std::int64_t leaver = ReadId(fields->first).value_or(0);
    const std::int64_t leader = ReadId(fields->second).value_or(0);
    if (leaver <= 0) co_return;

    if (leaver == Player().PlayerId()) {
        // Forgetting comes first, so listeners see a player without a team. The event has an empty
        // name, since the member list is already cleared.
        ForgetTeam();
        Events().BroadcastEvent(ETypeEvent::OnUserLeave, leaver, std::string());
        // Comes last, so that the profiles and the listeners are done before the wait begins.
        co_await _realTime.StopServiceAsync();
    } else if (leader > 0) {
        // The removal is an argument of the broadcast, so it is finished before listeners hear of
        // it.
        Events().BroadcastEvent(ETypeEvent::OnUserLeave, leaver, RemoveMember(leaver, leader));
    }
}

// Follows the course of OnRecieveTeamLeave, but the data is a single id.
Task<> TeamChannelHandlers::OnRecieveKickMember(std::string data) {
    const auto kicked = ReadId(data);
    if (!kicked) co_return;

    if (*kicked == Player().PlayerId()) {
        ForgetTeam();
        Events().BroadcastEvent(ETypeEvent::OnUserKicked, *kicked, std::string());
        co_await _realTime.StopServiceAsync();
    } else {
        // The 0 keeps the current leader, as a kick does not name one.
        Events().BroadcastEvent(ETypeEvent::OnUserKicked, *kicked, RemoveMember(*kicked, 0));
    }
}

}  // namespace yumbo
