// Claims the reward of a finished tournament. The server settles the tournament as it answers and never pays it again,
// and the reward is then paid into the profile. A note lives from before the question until the profile on the disk
// holds the reward, so that a claim cut short by a kill or a failed write is finished later, once:
//
//     asked (the reward that the board showed), answered (the amounts held before the payment), paid, no note
//
// A note left asked is asked again once the player is authenticated. A reward in that answer means that the first
// question never settled the tournament; none means that it did and that its answer was lost, so the reward noted is
// paid. A note left answered is paid at the next start, unless the profile holds more than it noted. The tournament
// manager owns the one instance.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Record.h"
#include "framework/HttpStatusCode.h"
#include "online/api/TournamentRecords.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

struct TournamentClaimNote {
    int Reward = 0;               // as the server gives it: packed for the star tournament, coins for the team's
    std::vector<int> HeldBefore;  // empty until the answer
};
RECORD(TournamentClaimNote, Reward, HeldBefore)

// The power-ups have the same names in both enumerations, and those are their text keys too.
std::optional<EPowerUpType> PowerUpOf(ERewardType kind);

class TournamentClaims final : public Object {
public:
    // The reward paid, as the server gives it, and the notice that says so.
    using PaidCallback = Callback<int, std::string>;

    // Pays what an earlier run was answered and could not save.
    void Initialization();
    // `offered` is the reward that the board shows. A claim of a kind already under way, or one that cannot be noted,
    // fails with 417.
    void Claim(ETournamentType type, int offered, PaidCallback onPaid, Callback<HttpStatusCode> onFailed);
    // Asks again for what an earlier run asked and never heard.
    void AskAgain();

private:
    void Ask(ETournamentType type, bool isAgain, PaidCallback onPaid, Callback<HttpStatusCode> onFailed);
    void OnAnswer(ETournamentType type, int reward, bool isAgain, const PaidCallback& onPaid,
                  const Callback<HttpStatusCode>& onFailed);
    void OnRecovered(int reward, const std::string& notice);

    std::set<ETournamentType> _asking;
};

}  // namespace yumbo
