// Tells a player who has won the last level that the league is next. It ignores the back key.
#pragma once

#include "menu/episodes/EpisodeScreen.h"

namespace yumbo {

class LeagueEpisode final : public EpisodeScreen {
public:
    static constexpr const char* LEAGUE_SCREEN_NAME = "LeagueEpisode";
    static constexpr const char* LEAGUE_MESSAGE_TEXT = "NewSeasonComingSoon";
    static constexpr const char* LEAGUE_Context_TEXT = "ShowYourselfPremierLeague";

    Task<> OnEnter() override;

private:
    friend void LayOut(LeagueEpisode& screen);
};

}  // namespace yumbo
