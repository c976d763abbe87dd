// The invitations to a tournament that the player has not joined yet.
#pragma once

#include "events/view/GameEventScreen.h"

namespace yumbo {

class StartStarTournamentScreen final : public GameEventScreen {
public:
    static constexpr const char* SCREEN_NAME = "StartStarTournamentScreen";

    void Initialization() override { LeaveByClip("GoPlayScreen"); }
};

class StartTeamTournamentScreen final : public GameEventScreen {
public:
    static constexpr const char* SCREEN_NAME = "StartTeamTournamentScreen";

    void Initialization() override { LeaveByClip("GoPlayScreen"); }
};

}  // namespace yumbo
