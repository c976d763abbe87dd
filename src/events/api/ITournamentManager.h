// Follows the star and team tournaments: their states and their countdowns.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "framework/HttpStatusCode.h"

namespace yumbo {

enum class ETournamentState;
enum class ETournamentType;

class ITournamentManager {
public:
    virtual ~ITournamentManager() = default;

    // Called once by the application root.
    virtual void Initialization() = 0;

    virtual ETournamentState TeamTourState() const = 0;
    virtual ETournamentState StarTourState() const = 0;
    virtual void RemoveTeamTorunament(std::int64_t playerId, const std::string& name) = 0;
    virtual void RemoveStarTorunament(std::int64_t playerId, const std::string& name) = 0;
    virtual void SetTeamDoneState() = 0;
    // Asks the server.
    virtual void RefreshTournamentState() = 0;
    // UTC; the minimum date until a countdown has started.
    virtual DateTime GetTournamentEndDate(ETournamentType type) const = 0;
    // Claims the reward of a tournament that is over, which the server pays once; `offered` is the reward that its
    // board shows. The answer is the reward paid, as the server gives it (0 for none), and the notice that says so.
    virtual void ClaimReward(ETournamentType type, int offered, Callback<int, std::string> onPaid,
                             Callback<HttpStatusCode> onFailed) = 0;
};

}  // namespace yumbo
