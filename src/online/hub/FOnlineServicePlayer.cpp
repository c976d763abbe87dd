// The hub's player services: referral, leaderboards, names, league, support and configuration.

#include "framework/events/IEventManager.h"
#include "online/hub/Operation.h"

namespace yumbo {

// Asks the server only once per stored code: without a player id it fails at once, and with a code
// in the profile it succeeds at once.
void FOnlineService::RetriveReferralCode(Callback<> onSuccess, OnFailed onFailed) {
    if (!_playerProfile->HasPlayerId()) return onFailed(HttpStatusCode::Unauthorized);
    if (!_playerProfile->ReferralCode().empty()) return onSuccess();
    OnText(_backend->GetReferralCode(Token(), PlayerId()), {onFailed}, [=, this](const std::string& code) {
        // The whole answer is the code; it is stored before the callback, which has no argument
        // and leaves the caller to read the profile.
        _playerProfile->SetReferralCode(code);
        onSuccess();
    });
}

// Starts the coroutine and drops its task, since the interface returns nothing; the outcome
// travels through the callbacks.
void FOnlineService::CheckReferralReward(Callback<ReferralResult> onSuccess, OnFailed onFailed) {
    FinishReferralReward(onSuccess, onFailed);
}

// The client returns a ReferralResult with its own errorCode here, not a RequestResult, so OnText
// does not fit and the status is judged by hand.
Task<> FOnlineService::FinishReferralReward(Callback<ReferralResult> onSuccess, OnFailed onFailed) {
    const ReferralResult result = co_await _backend->GetReferralReward(Token(), PlayerId());
    if (result.errorCode != HttpStatusCode::OK) co_return onFailed(result.errorCode);
    onSuccess(result);
}

// The answer has no content of interest beyond its status, so onSuccess gets back the code that
// the caller passed in.
void FOnlineService::PromotePlayer(std::string referralCode, Callback<std::string> onSuccess, OnFailed onFailed) {
    OnStatus(_backend->TryToPromotePlayer(PlayerId(), Token(), referralCode), {onFailed},
             [=] { onSuccess(referralCode); });
}

void FOnlineService::TryToGetPlayerBoards(OnBoards<PlayerLeaderboard> onSuccess, OnFailed onFailed) {
    OnRecord<LeaderboardResult<PlayerLeaderboard>>(
        _backend->PlayersLeaderboard(PlayerId(), Token(), _playerProfile->ZoneId()),
        {onFailed, "Exception in deserializing LocalPlayerBoard : "},
        [=](const auto& boards) { onSuccess.Invoke(boards.worldItems, boards.localItems); });
}

// Despite the name, onSuccess receives the local teams too, as its second list.
void FOnlineService::TryGetWorldTeamBoard(OnBoards<TeamLeaderboard> onSuccess, OnFailed onFailed) {
    OnRecord<LeaderboardResult<TeamLeaderboard>>(
        _backend->TeamsLeaderboard(PlayerId(), Token(), _playerProfile->ZoneId()),
        {onFailed, "Exception in deserializing WorldTeamBoard : "},
        [=](const auto& boards) { onSuccess.Invoke(boards.worldItems, boards.localItems); });
}

void FOnlineService::ContactUs(std::string email, std::string content, Callback<> onSuccess, OnFailed onFailed) {
    OnStatus(_backend->SendFeedback(PlayerId(), Token(), email, MarketId(), content), {onFailed}, onSuccess);
}

// The text of the answer is the player's zone. The name, the flag and the zone are all in the
// profile before onSuccess runs, and a failure changes none of them.
void FOnlineService::ApplyNikeName(std::string name, int flagId, Callback<std::string> onSuccess, OnFailed onFailed) {
    OnText(_backend->SendNikeName(PlayerId(), Token(), name, flagId, _playerProfile->ZoneId()), {onFailed},
           [=, this](const std::string& zoneId) {
               _playerProfile->SetNikeName(name, flagId);
               _playerProfile->SetZoneId(zoneId);
               onSuccess(name);
           });
}

void FOnlineService::TryToChangeNameAndFlag(std::string name, int flagId, Callback<std::string, int> onChangeSuccess,
                                            OnFailed onChangeFailed) {
    OnText(_backend->ChangeNameAndFlag(PlayerId(), Token(), name, flagId), {onChangeFailed},
           [=, this](const std::string&) {
               // The coins go only after the server has accepted the name, so a refusal costs
               // nothing. The removal is not broadcast; the name event follows once both the coins
               // and the name are up to date.
               _playerProfile->RemoveCoin(kChangeNameCost, /*isBroadcast=*/false);
               _playerProfile->SetNikeName(name, flagId);
               Events().BroadcastEvent(ETypeEvent::OnPlayerNameChange, name, flagId, PlayerId());
               onChangeSuccess(name, flagId);
           });
}

void FOnlineService::TryPlayLeague(int requestId, Callback<int, std::string> onSuccess,
                                   Callback<int, HttpStatusCode> onFailed) {
    // An ordinary failure callback carries only a status, so this wrapper adds the requestId that
    // the caller needs to match it.
    OnText(_backend->TryToGetLeagueData(), {[=](HttpStatusCode status) { onFailed(requestId, status); }},
           [=](const std::string& leagueData) { onSuccess(requestId, leagueData); });
}

void FOnlineService::SendCompleteLeague(LevelMetaData levelMeta, Callback<int> onSuccess, OnFailed onFialed) {
    // The league level and the current level are read from the profile now, so a level change
    // during the request does not alter what is reported.
    const PlayerLeagueData body{PlayerId(), _playerProfile->PlayerLeagueLevel(), _playerProfile->GetCurrentLevel(),
                                levelMeta};
    OnNumber<int>(_backend->CompleteLeague(Token(), body), {onFialed}, onSuccess);
}

void FOnlineService::TryToCheckAdsConfig(Callback<AdsServerConfig> onCheckSuccess, OnFailed onCheckFailed) {
    // Kept in a variable because it is used twice: for a request that fails, and for an answer
    // that cannot be read as a record.
    const Operation operation{onCheckFailed};
    OnText(_backend->GetAdsConfig(PlayerId(), Token()), operation, [=, this](const std::string& answer) {
        if (!answer.empty()) Deliver<AdsServerConfig>(answer, operation, AsStep(onCheckSuccess));
    });
}

// An empty answer ends without a callback. A text that did arrive is delivered inside Attempt, so
// the operation also covers the work of deliver.
void FOnlineService::SyncRemoteConfigText(std::function<void(const std::string&)> deliver, OnFailed onFailed) {
    const Operation operation{onFailed};
    try {
        // The catch below is for an exception that GetRemoteData throws directly, before there is
        // a task to wait for. It is logged, and neither callback runs.
        OnText(_backend->GetRemoteData(PlayerId(), Token()), operation, [=](const std::string& answer) {
            if (!answer.empty()) operation.Attempt([&] { deliver(answer); });
        });
    } catch (const std::logic_error& notOffered) {
        // Reporting a failure would only make the caller ask again, for ever.
        Log::Error("{}", notOffered.what());
    }
}

}  // namespace yumbo
