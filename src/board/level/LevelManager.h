// Runs one level from its start to its end: it spends the moves and decides the outcome (LevelManager.cpp), offers
// continues after a loss (LevelManagerLoss.cpp), and plays and records a win (LevelManagerWin.cpp). The application
// root owns it, and it owns the managers that a board needs.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/api/EItemType.h"
#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/data/LevelData.h"
#include "board/level/BoostEffectManager.h"
#include "board/level/ExecutionOrderManager.h"
#include "board/level/LevelSettings.h"
#include "board/level/ObjectiveManager.h"
#include "board/level/ScoreManager.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/tasks/ITaskManager.h"
#include "player/api/LevelMetaData.h"

namespace yumbo {

class AnimationManagement;
class GridManager;
class ParticleManagement;
class VisualManager;

// Three fields together tell the state of a level: _isGameEnd closes it to taps,
// _hasMovementBombExploded separates the two kinds of loss, and _winStage follows a win from the
// bonus to the menu.
class LevelManager : public Object, public ILevelManager {
public:
    LevelManager();
    ~LevelManager() override;

    // Start-up awaits both, in this order.
    Task<> LoadLevelResources();
    Task<> Initialization();

    int RemainMove() const override { return _levelMeta.RemainMove(); }
    // Also broadcasts the new count, so changes during a level should go through here and not
    // straight to _levelMeta.
    void SetRemainMove(int moves);
    // Also true between levels, because ClearLevel sets the flag.
    bool IsGameplayEnd() const override { return _isGameEnd; }
    bool IsSkipBoostEffect() const override { return _isSkipBoostEffect; }
    // The price of the latest offer, whichever kind of loss led to it. It is set just before the
    // offer's screen is shown.
    int CountCoinForRetry() const override { return _countCoinForRetry; }
    int RetryCount() const override { return _retryCount; }
    bool LoseByEndMoved() const override { return _loseByEndMoved; }
    // An explosion alone is not yet a loss, since the move that set it off may still meet the
    // goals. A win takes the explosion back.
    bool IsLostByMovementBomb() const override { return _hasMovementBombExploded && _isGameEnd; }
    int CountCoinForRetryByMovementBomb() const override { return _configData._coinForRetryByMovementBomb; }
    int MaxGameLevel() const override { return _configData._maxLevel; }
    int LevelId() const override { return _levelMeta.LevelId(); }
    int LeagueStartIndex() const override { return _configData._leagueStartIndex; }
    bool IsLeague() const override { return _isLeague; }
    int LastPlayedLeagueLevel() const override { return _lastPlayedLeagueLevel; }
    // Null between levels. Changes made through the pointer last until the next start, which
    // copies the level data afresh, so the pointer must not be kept across a reset.
    LevelData* CurrentLevelData() override { return _currentCloneLevelData ? &*_currentCloneLevelData : nullptr; }
    // The pointers lead into the objective manager's list and end when the next level sets its
    // goals.
    std::vector<const IObjective*> GetObjectives() const override { return _objectiveManager.GetObjectives(); }

    // Only stores the choice. The grid receives it at OnObjectiveShowOff, and starting a level
    // does not clear it, so it holds for a retry as well.
    void SetBoost(EBoostType boostType, bool isBoost) override { _haveBoost.at(static_cast<int>(boostType)) = isBoost; }
    void InitializeLevel(const LevelData& levelData, int levelId) override;
    void ClearLevel() override;
    // Not a mere query: it marks met goals and sets the win or the loss going.
    bool IsLevelEnd() override;
    void ShowWinAnimation() override;
    void OnLoseGamePlayByEndMoves() override;

    void IncreaseObjectiveCount(Item& item, int count) override;
    void IncreaseObjectiveCount(EItemType itemType, unsigned subType, int count) override;
    int RemainObjectiveAchive(EItemType itemType, unsigned subType) const override;
    int GetObjectiveIndex(EItemType itemType, unsigned subType) const override;
    const RandomGroupData& GetHeadRandomGroup() const override;
    bool IsObjectiveAchive(EItemType itemType, unsigned subType) const override;

private:
    // How far a win has got. A skip is only meaningful in its own stage, and none is entered twice.
    enum class WinStage { None, Bonus, Celebration, Menu };

    void ListenToEvents();
    int StartingMoves(const LevelData& levelData);
    void SetUpBoost();
    void EnableGameplay();
    void DisableGameplay();
    void ResetGame();
    void OnItemClick(ICellController* cell);
    void After(float seconds, void (LevelManager::*step)());

    void ShowEndMoveScreen();
    void OnLoseGameByMovementBomb();
    // The argument is ignored; a continue adds a fixed number of moves.
    void AddRemainMove(int retryCount);
    void ShowTryAgainScreen();

    void OnAllObjectiveAchived();
    void FinalizeWinGameplay();
    void PlanBonus();
    void AddBoostEffect();
    void CollectingAllBoost();
    int AwardStars();
    void ShowWinMenu();
    void Skip();
    void CalculateEndScore();
    void SkipEndLevelAnimation();

    ScoreManager _scoreManager;
    BoostEffectManager _addBoostEffectManager;
    ExecutionOrderManager _orderManager;
    ObjectiveManager _objectiveManager;
    std::unique_ptr<AnimationManagement> _animationManagement;
    std::unique_ptr<ParticleManagement> _particleManagement;
    std::unique_ptr<VisualManager> _visualManager;
    std::unique_ptr<GridManager> _gridManager;

    LevelManagerConfigurationData _configData;
    ScoreConfigurationData _scoreConfigData;

    LevelData _currentMainLevelData;  // Untouched, for a retry.
    // Engaged only while a level is loaded, which ClearLevel and ShowTryAgainScreen use as their
    // test.
    std::optional<LevelData> _currentCloneLevelData;
    // Holds the moves left as well as the record that a win hands to the profile or the league.
    LevelMetaData _levelMeta;
    BoostChoice _haveBoost{};
    bool _isLeague = false;
    int _lastPlayedLeagueLevel = 0;

    bool _isGameEnd = false;
    TaskId _nextStep = kNoTask;  // Of the win or the loss.
    bool _loseByEndMoved = true;
    bool _hasMovementBombExploded = false;
    // Picks the price of an out-of-moves offer: the first raises it to 1 and costs 100, the third
    // makes it 3 and costs 300. It stops at 5, so the sixth costs 500 like the fifth.
    int _retryCount = 0;
    int _countCoinForRetry = 0;

    WinStage _winStage = WinStage::None;
    // Set by both skips. ShowWinAnimation reads it to leave out the particles and the wait before
    // the menu, then clears it.
    bool _isSkipBoostEffect = false;
    // This and the next two fields are filled by PlanBonus while the logo plays and used again by
    // AddBoostEffect. They must stay unchanged in between, as the effect manager was prepared with
    // the same values.
    EItemType _finalBoostType = EItemType::Rocket;
    // One entry for each move left when the bonus uses rockets, empty when it uses bombs.
    std::vector<ETypeRoket> _rockets;
    CellStack _cells;  // Where the bonus plants its boosts.
};

}  // namespace yumbo
