// The hub's requests for gifted lives. Each reports the used ones, and forgets only as many as it reported: a life that
// is spent while the request is under way stays for the next one.

#include "framework/StatusNames.h"
#include "online/hub/Operation.h"

namespace yumbo {

// The count equals the number of ids in the same copy. If 3 ids are reported and a fourth life is
// spent during the request, the callers still remove 3.
PlayerUsedLivesData FOnlineService::UsedLives() const {
    const std::vector<std::string> ids = _playerProfile->UsedLiveIds();
    return {PlayerId(), ids, static_cast<int>(ids.size())};
}

// Stamped, so an answer from before a reset changes no lives. The player's id is captured now, and
// a later log line names the player who asked even if the profile has changed since.
Operation FOnlineService::LivesOperation(std::string name, OnFailed onFailed) const {
    const std::string prefix = name + " Error : ";
    return GenerationGuarded({.onFailed = onFailed,
                              .errorPrefix = prefix,
                              .onRefused = [prefix, playerId = PlayerId()](HttpStatusCode status) {
                                  // NotFound and ServiceUnavailable are taken as being offline and
                                  // are not logged. This decides about the log alone: OnText calls
                                  // onFailed for them too.
                                  const bool isOffline = status == HttpStatusCode::NotFound ||
                                                         status == HttpStatusCode::ServiceUnavailable;
                                  if (!isOffline) Log::Error("{}{} , PID :{}", prefix, StatusName(status), playerId);
                              }});
}

void FOnlineService::GetAllExtraLives(Callback<> onSuccess, OnFailed onFailed) {
    const PlayerUsedLivesData used = UsedLives();
    OnRecord<PlayerLiveData>(_backend->GetAllLives(used, Token()), LivesOperation("AllExtraLives", onFailed),
                             [=, this](const PlayerLiveData& lives) {
                                 // An empty list leaves the lives in the profile alone instead of
                                 // replacing them with nothing; the reported ids are still
                                 // removed.
                                 if (!lives.liveItems.empty()) _playerProfile->SetAllExtraLives(lives.liveItems);
                                 _playerProfile->RemoveUsedLiveIds(used.usedCounts);
                                 onSuccess.Invoke();
                             });
}

void FOnlineService::GetNewExtraLives(Callback<std::vector<ExtraLiveData>> onSuccess, OnFailed onFailed) {
    const PlayerUsedLivesData used = UsedLives();
    OnRecord<PlayerLiveData>(_backend->GetNewLives(used, Token()), LivesOperation("NewExtraLives", onFailed),
                             [=, this](const PlayerLiveData& lives) {
                                 if (!lives.liveItems.empty()) _playerProfile->AddNewExtraLives(lives.liveItems);
                                 _playerProfile->RemoveUsedLiveIds(used.usedCounts);
                                 // Called even when nothing new came, with an empty list.
                                 onSuccess.Invoke(lives.liveItems);
                             });
}

void FOnlineService::SyncUsedLives(Callback<int> onSuccess, OnFailed onFailed) {
    const PlayerUsedLivesData used = UsedLives();
    // This request exists only to report, so with nothing used it is not sent. The two above go
    // out even with a count of 0, as they also fetch lives.
    if (used.usedCounts <= 0) return onFailed(HttpStatusCode::ExpectationFailed);
    OnText(_backend->SendUsedLives(used, Token()), LivesOperation("SyncUsedLives", onFailed),
           [=, this](const std::string&) {
               // Removed only on success, so that after a failure the same ids are reported again.
               _playerProfile->RemoveUsedLiveIds(used.usedCounts);
               onSuccess(used.usedCounts);
           });
}

}  // namespace yumbo
