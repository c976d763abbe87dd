// Lets the game run until the real ITournamentManager is built.
#pragma once

#include "events/api/ITournamentManager.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {

class PlaceholderTournamentManager final : public Object, public ITournamentManager {
public:
    // Registration happens on construction, so the object has to exist before ITournamentManager
    // is first looked up.
    PlaceholderTournamentManager() { CServiceLocator::Register<ITournamentManager>(this); }

    void Initialization() override {}
    // Empty braces give the enumerator whose value is zero, so the state reported here depends on
    // the order of ETournamentState.
    ETournamentState TeamTourState() const override { return {}; }
    ETournamentState StarTourState() const override { return {}; }
    void RemoveTeamTorunament(std::int64_t, const std::string&) override {}
    void RemoveStarTorunament(std::int64_t, const std::string&) override {}
    void SetTeamDoneState() override {}
    void RefreshTournamentState() override {}
    // A default-constructed DateTime, the same for each tournament type.
    DateTime GetTournamentEndDate(ETournamentType) const override { return {}; }
};

}  // namespace yumbo
