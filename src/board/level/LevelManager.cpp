/*
 * Starts a level, takes its taps and finds out when it is over. Initialization subscribes to the
 * events that drive the other methods, InitializeLevel then resets the state of one level, and
 * from there taps run through OnItemClick until IsLevelEnd chooses between win and loss.
 * _isGameEnd ties these together: a win, a loss and ClearLevel set it, and taps are ignored while
 * it is set. Delayed steps of a win or a loss go through After, which keeps their task in
 * _nextStep so that ClearLevel can cancel it.
 */
#include "board/level/LevelManager.h"

#include <utility>

#include "board/api/EItemType.h"
#include "board/api/IInputManager.h"
#include "board/config/SharedSettings.h"
#include "board/grid/GridManager.h"
#include "board/item/IceField.h"
#include "board/item/ItemHooks.h"
#include "board/level/LeagueMoves.h"
#include "engine/core/Local.h"
#include "engine/core/Time.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IGameHUD.h"
#include "market/api/IChestManager.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/animation/AnimationManagement.h"
#include "presentation/api/IPowerUpManager.h"
#include "presentation/particles/ParticleManagement.h"
#include "presentation/visual/VisualManager.h"

namespace yumbo {
namespace {

constexpr int kDefaultMoveCount = 45;
constexpr int kDefaultGoalCount = 50;
// Announced only when a tap brings the count to exactly this value, not when a level starts at it
// or a continue raises the count to it.
constexpr int kCriticalMoveCount = 5;

}  // namespace

LevelManager::LevelManager()
    : _animationManagement(std::make_unique<AnimationManagement>()),
      _particleManagement(std::make_unique<ParticleManagement>()),
      _visualManager(std::make_unique<VisualManager>()),
      _gridManager(std::make_unique<GridManager>()) {
    CServiceLocator::Register<ILevelManager>(this);
}

// Defined here because the header only forward-declares the types behind the unique_ptr members,
// and destroying them needs the complete types.
LevelManager::~LevelManager() = default;

// Must run before Initialization, which hands _scoreConfigData to the score manager.
Task<> LevelManager::LoadLevelResources() {
    _configData = SharedSettings<LevelManagerConfigurationData>(LevelManagerConfigurationData::kAssetName);
    _scoreConfigData = SharedSettings<ScoreConfigurationData>(ScoreConfigurationData::kAssetName);
    _animationManagement->LoadAnimationResources();
    _particleManagement->LoadParticleResources();
    co_return;
}

Task<> LevelManager::Initialization() {
    // Before the grid: a continue resets the input lock here, and only then may the generator take it for its boosts.
    ListenToEvents();
    co_await _gridManager->Initialization();

    Service<IPowerUpManager>().Initialization();
    _scoreManager.Initialization(_scoreConfigData);
    _addBoostEffectManager.Initialization(
        SharedSettings<AddBoostConfigurationData>(AddBoostConfigurationData::kAssetName));
    Service<IChestManager>().Initialization();
    _visualManager->Initialization();
    _objectiveManager.Initialization();
    co_await _animationManagement->Initialization();
    co_await _particleManagement->Initialization();
    // Start-up ends with no level: the grid is inactive, the clone is empty and _isGameEnd is set,
    // so taps do nothing until InitializeLevel.
    DisableGameplay();
}

void LevelManager::ListenToEvents() {
    Events().ListenToEvent(ETypeEvent::OnObjectiveShowOff, Bind(this, &LevelManager::SetUpBoost));
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, &LevelManager::DisableGameplay));
    Events().ListenToEvent(ETypeEvent::OnGamePlayLoaded, Bind(this, &LevelManager::EnableGameplay));
    Events().ListenToEvent(ETypeEvent::OnSkipGamePlay, Bind(this, &LevelManager::Skip));
    Events().ListenToEvent(ETypeEvent::OnSkipEndGameAnimation, Bind(this, &LevelManager::SkipEndLevelAnimation));
    Inputs().ListenToInput(EInputEvent::ContinuGamePlay, Bind(this, &LevelManager::AddRemainMove));
    Inputs().ListenToInput(EInputEvent::ItemClick, Bind(this, &LevelManager::OnItemClick));
    Inputs().ListenToInput(EInputEvent::OnGameResetClick, Bind(this, &LevelManager::ResetGame));
    Inputs().ListenToInput(EInputEvent::RetireGamePlayClick, Bind(this, &LevelManager::ShowTryAgainScreen));
}

void LevelManager::InitializeLevel(const LevelData& levelData, int levelId) {
    // With a _maxLevel of 280, a player at 280 still plays an episode and one at 281 plays the
    // league. StartingMoves reads the flag, so it is set first.
    _isLeague = Service<IPlayerProfile>().GetCurrentLevel() > MaxGameLevel();
    // On a retry levelData is _currentMainLevelData itself, so this line changes nothing and the
    // next one renews the clone.
    _currentMainLevelData = levelData;
    _currentCloneLevelData = levelData;
    const LevelData& level = _currentMainLevelData;

    Local<IceField>().ResetIce();
    Local<ItemHooks>().ResetMovementBomb();
    // Sent at each start, retries included. A win sends OnHeartAdd with the same amount.
    Events().BroadcastEvent(ETypeEvent::OnRemoveHeart, 1);
    _isGameEnd = _isSkipBoostEffect = _loseByEndMoved = _hasMovementBombExploded = false;
    _winStage = WinStage::None;

    const int moves = StartingMoves(level);
    _scoreManager.SetScorePhaseLimit(level.startScoreLimit);
    // Replaces the record that RemainMove and LevelId read, so it comes before the move count is
    // broadcast.
    _levelMeta = LevelMetaData::Started(levelId, moves, DateTime::UtcNow());
    Events().BroadcastEvent(ETypeEvent::OnMoveCountUpdate, RemainMove());

    // A level without goals asks for 50 green beads.
    const ObjectiveData defaultGoal[] = {{EItemType::Bead, static_cast<int>(EColor::Green), kDefaultGoalCount}};
    _objectiveManager.SetObjectives(level.objectives.empty() ? std::span<const ObjectiveData>(defaultGoal)
                                                             : level.objectives);

    _gridManager->SetLevelGrid(level);
    _gridManager->SetBeHappy(false);
    _orderManager.ResetOrders();
    Service<IGameHUD>().ResetInputLock();
}

// A level with 30 moves at a league multi of 3 starts with 7 * 30 * 0.1 = 21. At a multi of 9 the
// cut stops at 7, which leaves 3 * 30 * 0.1 = 9. Outside the league the moves stay as they are.
int LevelManager::StartingMoves(const LevelData& levelData) {
    const int moves = levelData.MoveCount() < 1 ? kDefaultMoveCount : levelData.MoveCount();
    if (!_isLeague) return moves;

    IPlayerProfile& profile = Service<IPlayerProfile>();
    // A league level of 0 is replaced before it is remembered and before the multi is read.
    if (profile.PlayerLeagueLevel() == 0) profile.SetLeagueIndex(1);
    _lastPlayedLeagueLevel = profile.PlayerLeagueLevel();
    return ShortenForLeague(moves, profile.PlayerLeagueMulti());
}

void LevelManager::SetUpBoost() { _gridManager->SetUpBoost(_haveBoost); }

void LevelManager::EnableGameplay() {
    _gridManager->SetActivation(true);
    // OnGamePlayLoaded leads here after a retry too, so the prices of the continue offers start
    // again. A continue does not pass here, and its next offer costs more.
    _retryCount = 0;
}

void LevelManager::DisableGameplay() {
    ClearLevel();
    // Comes after ClearLevel, which skips the visual clean-up when there is no clone.
    _currentCloneLevelData.reset();
}

void LevelManager::ClearLevel() {
    // Taking away the last falling item settles the board, which must not decide a level that is being left.
    _isGameEnd = true;
    _gridManager->SetBeHappy(false);
    // A win or loss step still waiting would otherwise run on the emptied board. The exchange
    // forgets the id, so a second clear does not name the old task again.
    Tasks().RemoveTask(std::exchange(_nextStep, kNoTask));

    _gridManager->SetActivation(false);
    _gridManager->SetEmptyAllCells();
    // True at start-up and when a level that was already disabled is cleared again.
    if (!_currentCloneLevelData) return;

    _addBoostEffectManager.ResetCountersAndLists();
    _visualManager->ResetVisuals();
    _particleManagement->RefreshProgress();
    _animationManagement->RefreshProgress();
}

void LevelManager::ResetGame() {
    DisableGameplay();
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    // LevelId is read before InitializeLevel replaces the record it comes from. The clearing above
    // must come first, since it sets _isGameEnd and drops the clone, both of which this call
    // renews.
    InitializeLevel(_currentMainLevelData, LevelId());
    Events().BroadcastEvent(ETypeEvent::OnGamePlayLoaded);
}

void LevelManager::SetRemainMove(int moves) {
    _levelMeta.SetRemainMove(moves);
    Events().BroadcastEvent(ETypeEvent::OnMoveCountUpdate, RemainMove());
}

// The tap's input lock is released by whatever the tap sets going; for a move, by the board when it has settled.
void LevelManager::OnItemClick(ICellController* cell) {
    IGameHUD& hud = Service<IGameHUD>();
    if (_isGameEnd || _hasMovementBombExploded || hud.IsInputLock()) return;
    hud.SetLockInput();

    if (IPowerUpManager& powerUps = Service<IPowerUpManager>(); powerUps.IsPowerUpActive()) {
        powerUps.RunPowerUp(*cell);
        // A power-up leaves before the move count and the bomb timers are touched, so it costs no
        // move.
        return;
    }

    Local<IceField>().ResetGeneration();
    if (!cell->ExecuteByInteraction()) {
        // The tap set nothing going, so nothing else would release the lock. It costs no move
        // either.
        hud.SetUnlockInput();
        return;
    }

    if (RemainMove() > 0) {
        SetRemainMove(RemainMove() - 1);
        if (RemainMove() == kCriticalMoveCount) Events().BroadcastEvent(ETypeEvent::OnRemainMoveIsCritical);
    }

    // The move plays out before the bomb decides anything, since it may yet meet the goals.
    if (Local<ItemHooks>().UpdateBeadBombsTimer(-1)) {
        // Blocks further taps at once, while _isGameEnd stays false until IsLevelEnd gives the
        // verdict.
        _hasMovementBombExploded = true;
        hud.SetLockInput();
    }
}

// Goals are checked first, so meeting the last one with the last move, or while a bomb has gone
// off, is a win. Otherwise the level goes on only with moves left and no explosion. An explosion
// with 3 moves left is a bomb loss; with 0 left it is treated as running out of moves.
bool LevelManager::IsLevelEnd() {
    if (_objectiveManager.CheckForObjectivesAchivment()) {
        OnAllObjectiveAchived();
        Events().BroadcastEvent(ETypeEvent::OnGamePlayEnd);
        return true;
    }
    if (RemainMove() > 0 && !_hasMovementBombExploded) return false;

    _isGameEnd = true;
    if (RemainMove() > 0)
        OnLoseGameByMovementBomb();
    else
        OnLoseGamePlayByEndMoves();
    return true;
}

void LevelManager::After(float seconds, void (LevelManager::*step)()) {
    // Only one id is kept, so ClearLevel can cancel just the latest step. Each step should start
    // its successor as it runs, not beside it.
    _nextStep = Tasks().StartDelayTask(Bind(this, step), seconds);
}

void LevelManager::IncreaseObjectiveCount(Item& item, int count) { _objectiveManager.AddObjectiveCount(item, count); }

void LevelManager::IncreaseObjectiveCount(EItemType itemType, unsigned subType, int count) {
    _objectiveManager.AddObjectiveCount(itemType, subType, count);
}

int LevelManager::RemainObjectiveAchive(EItemType itemType, unsigned subType) const {
    const IObjective* objective = _objectiveManager.GetObjectiveState(itemType, subType);
    // 0 means either that no goal of exactly this kind exists or that nothing is left to collect.
    return objective ? objective->RemainCount() : 0;
}

int LevelManager::GetObjectiveIndex(EItemType itemType, unsigned subType) const {
    // Unlike its neighbours, this lookup falls back to the goal for any sub-type, so the index is
    // that of the goal the item counts toward.
    const IObjective* objective = _objectiveManager.GetObjectiveFor(itemType, subType);
    return objective ? objective->Index() : -1;
}

bool LevelManager::IsObjectiveAchive(EItemType itemType, unsigned subType) const {
    const IObjective* objective = _objectiveManager.GetObjectiveState(itemType, subType);
    // A kind that is no goal counts as achieved. A goal with a count of 0 does not until
    // CheckForObjectivesAchivment has marked it.
    return !objective || objective->IsAchive();
}

const RandomGroupData& LevelManager::GetHeadRandomGroup() const {
    // Throws when no level is loaded or it has no random groups. The reference points into the
    // clone and dies with it.
    return _currentCloneLevelData.value().randomGroups.at(0);
}

}  // namespace yumbo
