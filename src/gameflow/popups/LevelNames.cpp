/*
 * Tells league players from the others by their current level, picks the start popup to match, and
 * makes the level labels from a text key and a number.
 */
#include "gameflow/popups/LevelNames.h"

#include "board/api/ILevelManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/PopupNames.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/LocalizedWithNumber.h"

namespace yumbo {

bool IsPlayerInLeague() {
    // The last level itself does not count as league: with a maximum of 100, the league begins at
    // 101.
    return Service<IPlayerProfile>().GetCurrentLevel() > Service<ILevelManager>().MaxGameLevel();
}

const char* LevelStartPopupName() { return IsPlayerInLeague() ? LEAGUE_PLAY_SCREEN : PLAY_SCREEN; }

std::string LevelLabel(int level) { return LocalizedWithNumber("Level", level); }
std::string LeagueLabel(int leagueLevel) { return LocalizedWithNumber("League", leagueLevel); }

}  // namespace yumbo
