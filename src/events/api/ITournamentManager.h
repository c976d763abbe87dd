// Follows the star and team tournaments: their states and their countdowns.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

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
};

}  // namespace yumbo
