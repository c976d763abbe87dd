// A won level: the logo, the bonus for the moves left, the record, the celebration, and the two ways to skip them.
#include "board/api/EItemType.h"
#include "board/boosts/Boost.h"
#include "board/grid/GridManager.h"
#include "board/level/LevelManager.h"
#include "engine/core/Random.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/pools/IObjectsPool.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IGameHUD.h"
#include "market/api/IChestManager.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/IRefreshProgress.h"
#include "presentation/animation/AnimationManagement.h"
#include "presentation/api/IPowerUpManager.h"
#include "presentation/flyers/ScoreBlast.h"
#include "presentation/particles/ParticleManagement.h"

namespace yumbo {
namespace {

constexpr Vec2 kLogoPosition{0, -0.25f};
constexpr float kPauseAfterLogo = 0.1f;
// Below this level a win earns no stars and leaves the chest alone.
constexpr int kFirstLevelWithStars = 2;
constexpr int kAllStars = 3;
constexpr int kCelebrationCount = 2;
constexpr int kMaxSkippedBlasts = 1000;

}  // namespace

void LevelManager::OnAllObjectiveAchived() {
    // Met goals stay met, so IsLevelEnd can arrive here again. Without this check the heart would
    // be given back twice and a second logo scheduled.
    if (_isGameEnd) return;
    Service<IAudioManager>().StopCurrentLoopSource();
    _gridManager->RefreshBeadSprite();
    // Until this step runs the stage is still None, and a skip does nothing.
    After(_configData._plantingBoostDelay, &LevelManager::FinalizeWinGameplay);
    _isGameEnd = true;
    // Meeting the goals outweighs a bomb that went off in the same move.
    _hasMovementBombExploded = false;
    Events().BroadcastEvent(ETypeEvent::OnHeartAdd, 1);
}

void LevelManager::FinalizeWinGameplay() {
    _winStage = WinStage::Bonus;
    const float logoDuration = _animationManagement->PlayLogoAnimation(kLogoPosition);
    // With no moves left there is nothing to plant, so only boosts already on the board are fired
    // after the logo. Otherwise the bonus is planned while the logo plays and planted when it
    // ends.
    if (RemainMove() == 0) {
        After(logoDuration + kPauseAfterLogo, &LevelManager::CollectingAllBoost);
    } else {
        PlanBonus();
        After(logoDuration, &LevelManager::AddBoostEffect);
    }
    Events().BroadcastEvent(ETypeEvent::OnShowLogoAnimation);
}

void LevelManager::PlanBonus() {
    // One kind is drawn for the whole bonus, not one for each move.
    _finalBoostType = Random::Range(0, 100) < 50 ? EItemType::Bomb : EItemType::Rocket;
    _rockets.clear();
    if (_finalBoostType == EItemType::Rocket)
        for (int move = 0; move < RemainMove(); ++move)
            _rockets.push_back(static_cast<ETypeRoket>(Random::Range(0, 2)));

    _cells = _gridManager->CellsCanChangeToBoost(RemainMove());
    _addBoostEffectManager.Prepare(_cells, _finalBoostType, _rockets);
}

// The board records the win at its first settle with BeHappy set, so the flag waits until the bonus has begun: an item
// that lands while the logo shows would otherwise cut the bonus out of the score.
void LevelManager::AddBoostEffect() {
    _gridManager->SetBeHappy(true);
    _addBoostEffectManager.SetUpBoost(_cells, _finalBoostType, _rockets);
}

void LevelManager::CollectingAllBoost() {
    _gridManager->SetBeHappy(true);
    _addBoostEffectManager.FireBoardBoosts();
}

void LevelManager::ShowWinAnimation() {
    // Lets each win through once, from None or Bonus. A later settle of the board would otherwise
    // record the level and award its stars again.
    if (_winStage > WinStage::Bonus) return;
    _winStage = WinStage::Celebration;
    if (!_isSkipBoostEffect) _particleManagement->OnHappy(kCelebrationCount);

    const int stars = AwardStars();
    Service<IPowerUpManager>().CheckForUnlockPowerUp(LevelId() + 1);

    IPlayerProfile& profile = Service<IPlayerProfile>();
    // Read before AddLevelIndex, so that the event below names the level just won whatever the
    // recording does to the profile.
    const int wonLevel = profile.GetCurrentLevel();
    const unsigned score = _scoreManager.ScoreValue();
    // The record must be complete before it is handed to the league or the profile, and both
    // before the save is queued.
    _levelMeta.SetEndLevelData(DateTime::UtcNow(), score, stars);
    if (_isLeague)
        Service<IRefreshProgress>().SynceCompletedLeague(_levelMeta);
    else
        profile.AddLevelIndex(_levelMeta);
    profile.QueueGameDataSave();
    Service<IGameEventManager>().SaveProgress(true);

    Events().BroadcastEvent(ETypeEvent::OnWinGamePlay, wonLevel, score);
    Events().BroadcastEvent(ETypeEvent::OnWin);

    if (_isSkipBoostEffect)
        ShowWinMenu();
    else
        After(_configData._showWinMenuDelay, &LevelManager::ShowWinMenu);
    // Cleared only here because the particles and the menu above both depend on it.
    _isSkipBoostEffect = false;
}

int LevelManager::AwardStars() {
    if (Service<IPlayerProfile>().GetCurrentLevel() < kFirstLevelWithStars) return 0;
    // Counted from the final score, so a skipped bonus must have been added up before this runs.
    const int stars = _scoreManager.StarCount();
    Service<IChestManager>().AddLevelStar(stars);
    if (stars == kAllStars) Events().BroadcastEvent(ETypeEvent::OnThreeStarScore, std::optional<Vec2>());
    return stars;
}

void LevelManager::ShowWinMenu() {
    _winStage = WinStage::Menu;
    Screens().ShowAsync("LevelCompletedScreen");
}

void LevelManager::Skip() {
    // During the celebration the win is already recorded and only the wait is cut short. In the
    // other stages the call below does nothing.
    if (_winStage != WinStage::Bonus) {
        SkipEndLevelAnimation();
        return;
    }

    // The instant blasts settle the board over and over; the win must wait for the whole score.
    _gridManager->SetBeHappy(false);
    _isSkipBoostEffect = true;
    _gridManager->SetCheckForBoost(false);
    // Also drops the pending step of the win, such as AddBoostEffect while the logo still shows.
    // Timed work has to stop before the score is calculated, or the bonus could run a second time
    // beside it.
    Tasks().RemoveAllTasks();
    _orderManager.ResetOrders();
    _addBoostEffectManager.DeregisterFixedTick();
    _gridManager->AbandonRunningWork();

    CalculateEndScore();

    _gridManager->FreeReservationAllCells();
    _gridManager->SetBeHappy(true);
    // Settles the board once more, now with BeHappy set, so that the win is recorded with the full
    // score. As the skip flag is set, the menu follows without a wait.
    _gridManager->OnVisaulShiftDone();

    Pools().DeactivatePool(ScoreBlast::kPoolName);
    Service<IGameHUD>().SetUnlockInput();
    Events().BroadcastEvent(ETypeEvent::OnSkipGamePlayDone);
}

void LevelManager::CalculateEndScore() {
    // Moves not yet turned into boosts earn their planting score here. With 5 moves left and 2
    // planted, that is 3 * 3000 = 9000 at the default setting. The test for more than 0 keeps a
    // negative number out of the unsigned product.
    if (const int unplanted = RemainMove() - _addBoostEffectManager.BoostPlanted(); unplanted > 0)
        _scoreManager.AddScore(static_cast<unsigned>(unplanted) * _scoreConfigData._plantingItemScore);
    if (!_addBoostEffectManager.IsAllBoostPlanted()) _addBoostEffectManager.AddBoostsInstantly();

    // A level that drops boosts could keep this going for ever.
    for (int fired = 0; fired < kMaxSkippedBlasts; ++fired) {
        // Takes one boost a round, since the blast and the refill change the board and may bring
        // new boosts. Null means that none is left.
        Boost* boost = _gridManager->CollectAllBoostForSkip();
        if (!boost) break;
        boost->ImmediateBlastForSkip();
        _gridManager->FillDownGrid();
        _gridManager->AddNewItemInstantly(FIRST_PLAY, LAST_PLAY + 1);
    }
}

void LevelManager::SkipEndLevelAnimation() {
    if (_winStage != WinStage::Celebration) return;
    _isSkipBoostEffect = true;
    // Removes the waiting ShowWinMenu too, which would otherwise open the menu a second time after
    // the direct call below.
    Tasks().RemoveAllTasks();
    Pools().DeactivatePool(ScoreBlast::kPoolName);
    ShowWinMenu();
    Events().BroadcastEvent(ETypeEvent::OnSkipGamePlayDone);
}

}  // namespace yumbo
