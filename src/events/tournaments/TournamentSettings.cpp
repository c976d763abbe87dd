/*
 * Finds a tournament's version by comparing the names of the kinds; the first entry that matches
 * wins over later duplicates.
 */
#include "events/tournaments/TournamentSettings.h"

#include "engine/core/Log.h"

namespace yumbo {

int TournamentSettings::GetVersion(std::string_view tournamentType) const {
    for (const TournamentVersion& entry : _tournamentVersions) {
        if (EnumName(entry.Type) == tournamentType) return entry.Version;
    }
    Log::Error("it's not exist tournamentType = {}", tournamentType);
    return 0;
}

}  // namespace yumbo
