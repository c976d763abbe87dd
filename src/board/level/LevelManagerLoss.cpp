// A lost level: the offer of more moves, and what follows either answer.
#include <algorithm>
#include <array>

#include "board/item/ItemHooks.h"
#include "board/level/LevelManager.h"
#include "engine/core/Local.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IGameHUD.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr const char* OUT_OF_MOVE_SCREEN_NAME = "OutOfMoveScreen";
constexpr int kContinueMoves = 5;
// In coins, for a level's first to fifth offer. Later offers repeat the fifth.
constexpr std::array kContinuePrices{100, 200, 300, 500, 500};

}  // namespace

void LevelManager::OnLoseGamePlayByEndMoves() {
    _loseByEndMoved = false;
    _hasMovementBombExploded = false;
    After(_configData._showEndMoveDelay, &LevelManager::ShowEndMoveScreen);
    Events().BroadcastEvent(ETypeEvent::StopHint);
    Events().BroadcastEvent(ETypeEvent::OnLoseGamePlay, Service<IPlayerProfile>().GetCurrentLevel(), true);
}

void LevelManager::ShowEndMoveScreen() {
    _retryCount = std::min<int>(_retryCount + 1, kContinuePrices.size());
    _countCoinForRetry = kContinuePrices[_retryCount - 1];
    Screens().ShowAsync(OUT_OF_MOVE_SCREEN_NAME);
}

// This offer has a price of its own and does not count among the level's offers.
void LevelManager::OnLoseGameByMovementBomb() {
    _loseByEndMoved = false;
    _countCoinForRetry = CountCoinForRetryByMovementBomb();
    Events().BroadcastEvent(ETypeEvent::LoseGameByMovementBomb);
    Screens().ShowAsync(OUT_OF_MOVE_SCREEN_NAME);
}

void LevelManager::AddRemainMove(int) {
    _loseByEndMoved = _isGameEnd = _hasMovementBombExploded = false;
    SetRemainMove(RemainMove() + kContinueMoves);
    Local<ItemHooks>().UpdateBeadBombsTimer(kContinueMoves);
    Service<IGameHUD>().ResetInputLock();
}

// Giving up comes a moment after the loss popup has closed, and by then the level may have been left: its popup would
// stand over the menu, and lead to a second start popup over the menu's own.
void LevelManager::ShowTryAgainScreen() {
    if (_currentCloneLevelData) Screens().ShowAsync("TryAgainScreen");
}

}  // namespace yumbo
