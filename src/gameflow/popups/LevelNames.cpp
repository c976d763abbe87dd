#include "gameflow/popups/LevelNames.h"

#include "board/api/ILevelManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/PopupNames.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"

namespace yumbo {
namespace {

std::string Numbered(const char* key, int number) {
    const std::string word = Localized(key);
    const std::string digits = LocalizedNumber(number);
    return Service<ILocalizeDetect>().IsRTL() ? digits + " " + word : word + " " + digits;
}

}  // namespace

bool IsPlayerInLeague() {
    return Service<IPlayerProfile>().GetCurrentLevel() > Service<ILevelManager>().MaxGameLevel();
}

const char* LevelStartPopupName() { return IsPlayerInLeague() ? LEAGUE_PLAY_SCREEN : PLAY_SCREEN; }

std::string LevelLabel(int level) { return Numbered("Level", level); }
std::string LeagueLabel(int leagueLevel) { return Numbered("League", leagueLevel); }

}  // namespace yumbo
