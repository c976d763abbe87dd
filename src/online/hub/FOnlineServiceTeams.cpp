// The hub's team requests, and the commands that it sends over the team channel.

#include <algorithm>

#include <fmt/format.h>

#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "online/api/IRealTimeService.h"
#include "online/api/ISocialProfile.h"
#include "online/api/RealTimeMessage.h"
#include "online/hub/Operation.h"

namespace yumbo {
namespace {

// Granularity of the required level that the channel edit stores and sends.
constexpr int kRequiredLevelStep = 50;

// Integer division drops the remainder, so 149 gives 149 / 50 = 2 and then 100, while 0 to 49 all
// give 0.
int LowerToStep(int level) { return level / kRequiredLevelStep * kRequiredLevelStep; }

// Fits a failure callback that also wants the team id into the one-argument form that Operation
// holds. The id is captured by value, so it is still there when the answer comes.
Operation ForTeam(std::int64_t teamId, IOnlineService::OnTeamFailed onFailed) {
    return {[=](HttpStatusCode status) { onFailed(teamId, status); }};
}

}  // namespace

// The braced operation sets only the failure callback. It has no generation, so an answer is
// handled even after the hub was reset, and no prefix for log lines.
void FOnlineService::TryToCreateTeam(std::string teamName, std::string description, int flagId, int requireLevel,
                                     int teamType, Callback<> onSuccess, OnFailed onFialed) {
    const CreateTeamData body{
        PlayerId(), teamName, description, requireLevel, flagId, teamType, _playerProfile->ZoneId()};
    OnText(_backend->CreateTeam(Token(), body), {onFialed}, [=, this](const std::string& answer) {
        // The player may have joined a team while the request was under way. Status OK lets the
        // caller tell this from a failed request, and no coins are taken.
        if (_playerProfile->IsTeamMember()) return onFialed(HttpStatusCode::OK);
        // Unreadable text becomes 0 and so shares the path of a non-positive id: "abc" and "0"
        // both end in status 417.
        const std::int64_t teamId = ReadNumber<std::int64_t>(answer).value_or(0);
        if (teamId <= 0) {
            onFialed(HttpStatusCode::ExpectationFailed);
            return Log::Error("Parsing teamid has exception : {}", answer);
        }
        // The coins and the team id change before the callback and the events, so whoever hears of
        // the new team already finds the profile up to date.
        _playerProfile->RemoveCoin(kCreateTeamCost, /*isBroadcast=*/true);
        _playerProfile->SetTeamId(teamId);
        onSuccess();
        Events().BroadcastEvent(ETypeEvent::OnJoinToPublicTeam);
        // Carries the change and not the new balance, hence the minus sign. The types are spelled
        // out so that the literals travel as std::string.
        Events().BroadcastEvent<std::string, int, std::string, std::string>(ETypeEvent::OnCurrencyChange, "Coin",
                                                                            -kCreateTeamCost, "Cost", "CreateTeam");
    });
}

// Guarded, so an answer that comes after a hub reset reaches neither callback.
void FOnlineService::TryJoinToTeam(std::int64_t teamId, Callback<> joinSuccess, OnFailed joinFailed) {
    const Operation operation = GenerationGuarded({joinFailed});
    OnText(_backend->JoinTeam(PlayerId(), teamId, Token()), operation, [=, this](const std::string&) {
        // As in TryToCreateTeam, status OK marks a player who got into a team before the answer
        // came.
        if (_playerProfile->IsTeamMember()) return joinFailed(HttpStatusCode::OK);
        // An exception from joinSuccess is logged and reported to joinFailed as 417. The team id
        // is set first and stays set even then.
        operation.Attempt([&] {
            _playerProfile->SetTeamId(teamId);
            joinSuccess.Invoke();
            Events().BroadcastEvent(ETypeEvent::OnJoinToPublicTeam);
        });
    });
}

void FOnlineService::CheckTeamState(Callback<std::int64_t> onSuccess, OnFailed onFailed, std::stop_token) {
    OnNumber<std::int64_t>(_backend->CheckTeamState(PlayerId(), Token()), GenerationGuarded({onFailed}),
                           [=, this](std::int64_t teamId) {
                               // Tested when the answer arrives, not when the request is sent,
                               // since the player may join or the channel may start in between.
                               const bool knowsAlready =
                                   _playerProfile->IsTeamMember() || _realTime->IsStarted() || _realTime->IsStarting();
                               // Zero tells the caller that there is nothing to act on. If the
                               // server answers 42 while the channel is starting, onSuccess gets
                               // 0.
                               onSuccess(knowsAlready ? 0 : teamId);
                           });
}

void FOnlineService::GetTeamMemberInfo(std::int64_t teamId,
                                       Callback<std::int64_t, std::vector<PlayerTeamMemeber>> onSuccess,
                                       OnTeamFailed onFailed) {
    // ForTeam adds the id to each failure, and the guard around it drops answers that outlive a
    // hub reset.
    const Operation operation = GenerationGuarded(ForTeam(teamId, onFailed));
    OnRecord<TeamMembersData>(_backend->TeamMemberInfo(PlayerId(), teamId, Token()), operation,
                              [=](const TeamMembersData& team) {
                                  // This check has to stay ahead of the dereference of teamMembers
                                  // below.
                                  if (!team.IsValid()) return operation.FailLocally();
                                  onSuccess.Invoke(teamId, *team.teamMembers);
                              });
}

void FOnlineService::GetTeamFullData(std::int64_t teamId, Callback<std::int64_t, TeamFullData> onSuccess,
                                     OnTeamFailed onFailed) {
    // Not guarded, unlike GetTeamMemberInfo: the caller hears of the result even after a hub
    // reset.
    const Operation operation = ForTeam(teamId, onFailed);
    OnRecord<TeamFullData>(_backend->TeamFullData(PlayerId(), teamId, Token()), operation,
                           [=](const TeamFullData& team) {
                               // The 500 is made here and does not come from the server. It sets a
                               // record that was read but is not valid apart from an unreadable
                               // one, which gives 417.
                               if (!team.IsValid()) return operation.onFailed(HttpStatusCode::InternalServerError);
                               // A valid record of another team must not be passed on under the id
                               // that was asked for.
                               if (team.TeamId() != teamId) return operation.FailLocally();
                               onSuccess.Invoke(teamId, team);
                           });
}

// The edit by request. The profile is refreshed only once the server has accepted the change, and
// the level goes out as given, without the cap and the rounding of the overload below.
void FOnlineService::TryEditTeam(std::int64_t /*teamId*/, std::string teamName, std::string description, int teamType,
                                 int requireLevel, Callback<> onSuccess, OnFailed onFailed) {
    OnText(_backend->UpdateTeamInfo(Token(), {teamName, description, teamType, requireLevel}), {onFailed},
           [=](const std::string&) {
               Service<ISocialProfile>().RefreshSocialData(teamName, description, teamType, requireLevel);
               onSuccess();
           });
}

// The search goes by the player's level and zone at the time of the call. AsStep lets an exception
// from the callback end in onFailed with 417.
void FOnlineService::TryGetAvailableTeam(Callback<TeamSearchResult> onSucess, OnFailed onFailed) {
    OnRecord<TeamSearchResult>(
        _backend->AvailableTeams(PlayerId(), _playerProfile->GetCurrentLevel(), _playerProfile->ZoneId(), Token()),
        GenerationGuarded({onFailed}), AsStep(onSucess));
}

void FOnlineService::SearchTeamByName(std::string searchPatern, Callback<TeamSearchResult> onSucess,
                                      OnFailed onFailed) {
    OnRecord<TeamSearchResult>(_backend->FindTeams(searchPatern, PlayerId(), Token()), GenerationGuarded({onFailed}),
                               AsStep(onSucess));
}

// The edit over the channel. Asking for 200 at level 130 is first capped to 130 and then lowered
// to 100, and that value is both stored and sent.
void FOnlineService::TryEditTeam(std::string teamName, std::string description, int teamType, int requireLevel) {
    // A leader cannot ask more of others than they have reached themselves.
    const int level = LowerToStep(std::min(requireLevel, _playerProfile->GetCurrentLevel()));
    // The profile changes, and its event goes out, before the message is sent and without waiting
    // for a reply. The strings are passed as copies because the message still needs them.
    Service<ISocialProfile>().RefreshSocialData(teamName, description, teamType, level);
    _realTime->SendMessage(UPDATE_TEAM_INFO_METHOD, NewTeamInfo{teamName, description, teamType, level});
}

void FOnlineService::SendingMessage(std::string chatText) {
    _realTime->SendMessage(TEXT_MESSAGE_METHOD, std::move(chatText));
}

// Sends a bare id as decimal text. The same method name arrives in TeamChannelHandlers with a
// whole member record, so the two directions differ in format.
void FOnlineService::AcceptJoinRequest(std::int64_t senderId) {
    _realTime->SendMessage(ADD_NEW_MEMBER_METHOD, std::to_string(senderId));
}

void FOnlineService::RejectJoinRequest(std::int64_t senderId) {
    _realTime->SendMessage(DENY_JOIN_METHOD, std::to_string(senderId));
}

// Changes nothing locally. The member leaves the profile when the channel reports the kick under
// the same method name.
void FOnlineService::TryToKickMember(std::int64_t senderId) {
    _realTime->SendMessage(KICK_MEMBER_METHOD, std::to_string(senderId));
}

void FOnlineService::TryToAskForLife() { _realTime->SendMessage(ASK_DONATION_METHOD); }

// Names only the receiver, while the incoming message of this method holds both target and donor.
void FOnlineService::DonateTeamMate(std::int64_t targetPlayer) {
    _realTime->SendMessage(DONATE_MEMBER_METHOD, std::to_string(targetPlayer));
}

// Sender 7 and tick 1000 give "7&1000". The incoming report has three fields, with the reporter in
// front.
void FOnlineService::ReprotAbuse(std::int64_t senderId, std::int64_t timeTick) {
    _realTime->SendMessage(REPORT_ABUSE_METHOD, fmt::format("{}&{}", senderId, timeTick));
}

}  // namespace yumbo
