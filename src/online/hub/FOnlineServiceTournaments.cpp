// The hub's tournament requests.

#include "online/hub/Operation.h"

namespace yumbo {

// The same guarded operation serves the request and the reading of its answer, so a hub reset
// during either step drops the result. An answer that cannot be read gives 417.
void FOnlineService::CheckTournamentState(std::vector<TournamentVersion> tournamentVersions,
                                          Callback<TournamentStateData> onSuccess, OnFailed onFailed) {
    const Operation operation = GenerationGuarded({onFailed});
    OnText(_backend->SyncTournamentState(tournamentVersions, PlayerId(), Token()), operation,
           [=, this](const std::string& answer) {
               // An empty answer means that nothing runs.
               Deliver<TournamentStateData>(answer.empty() ? "{}" : answer, operation, AsStep(onSuccess));
           });
}

// Unguarded, as is the star board below, so the caller gets a result even when the hub was reset
// meanwhile.
void FOnlineService::GetTeamTournamentBoard(Callback<TeamTournamentData> onSuccess, OnFailed onFailed) {
    OnRecord<TeamTournamentData>(_backend->TeamTournamentBoard(PlayerId(), Token()), {onFailed}, AsStep(onSuccess));
}

void FOnlineService::GetStarTournamentBoard(Callback<StarTournamentData> onSuccess, OnFailed onFailed) {
    OnRecord<StarTournamentData>(_backend->StarTournamentBoard(PlayerId(), Token()), {onFailed}, AsStep(onSuccess));
}

// The answer is a bare number. The type is handed back with it, so one callback can serve several
// tournaments.
void FOnlineService::TryClaimTournamentReward(ETournamentType tournamentType, Callback<ETournamentType, int> onSuccess,
                                              OnFailed onFailed) {
    const std::string name(EnumName(tournamentType));
    // The request needs the name. For a type without one nothing is sent, and neither callback is
    // called.
    if (name.empty()) return;
    OnNumber<int>(_backend->TournamentReward(name, PlayerId(), Token()), {onFailed},
                  [=](int reward) { onSuccess.Invoke(tournamentType, reward); });
}

}  // namespace yumbo
