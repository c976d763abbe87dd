// Which kind of level the player is at, and what it is called.
#pragma once

#include <string>

namespace yumbo {

// True once the player is past the last episode level.
bool IsPlayerInLeague();

// The name of the popup that starts the player's next level.
const char* LevelStartPopupName();

// "Level 9" and "League 3", ready to be drawn in the current language.
std::string LevelLabel(int level);
std::string LeagueLabel(int leagueLevel);

}  // namespace yumbo
