// The kinds of tournament that this client understands, and its version of each.
#pragma once

#include "online/api/TournamentRecords.h"

namespace yumbo {

struct TournamentSettings {
    static constexpr const char* kAssetName = "TournamentSettings";

    std::vector<TournamentVersion> _tournamentVersions;

    const std::vector<TournamentVersion>& GetTournamentVersions() const { return _tournamentVersions; }
    // Logs an error and gives 0 for a kind that is not listed.
    int GetVersion(ETournamentType tournamentType) const { return GetVersion(EnumName(tournamentType)); }
    int GetVersion(std::string_view tournamentType) const;
};
RECORD(TournamentSettings, _tournamentVersions)

}  // namespace yumbo
