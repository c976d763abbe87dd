// The life of one level as the rest of the game sees it: moves, goals, and whether it is won or lost.
#pragma once

#include <vector>

namespace yumbo {

class IObjective;
class Item;
class LevelData;
class RandomGroupData;
enum class EBoostType;
enum class EItemType;

class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    virtual int RemainMove() const = 0;
    virtual bool IsGameplayEnd() const = 0;
    virtual bool IsSkipBoostEffect() const = 0;
    // The price of the continue now on offer, and how many offers this level has made (at most 5).
    virtual int CountCoinForRetry() const = 0;
    virtual int RetryCount() const = 0;
    virtual bool LoseByEndMoved() const = 0;
    // The offer on screen follows a movement bomb, and so has its own price and brings no boosts.
    virtual bool IsLostByMovementBomb() const = 0;
    virtual int CountCoinForRetryByMovementBomb() const = 0;
    // The last episode level; players beyond it play the league.
    virtual int MaxGameLevel() const = 0;
    virtual int LevelId() const = 0;
    virtual int LeagueStartIndex() const = 0;
    virtual bool IsLeague() const = 0;
    virtual int LastPlayedLeagueLevel() const = 0;
    // The copy being played, whose fall-arrow queues get used up. Null between levels.
    virtual LevelData* CurrentLevelData() = 0;
    virtual std::vector<const IObjective*> GetObjectives() const = 0;

    // Records the win and announces it. The board calls it once the bonus has played out.
    virtual void ShowWinAnimation() = 0;
    // Chooses a boost to be on the board when the next level starts.
    virtual void SetBoost(EBoostType boostType, bool isBoost) = 0;
    virtual void ClearLevel() = 0;
    // Takes a life and builds the board. The level is copied.
    virtual void InitializeLevel(const LevelData& levelData, int levelId) = 0;
    // For a settled board: starts the win or the loss if either is due, and tells whether one was.
    virtual bool IsLevelEnd() = 0;

    virtual void IncreaseObjectiveCount(Item& item, int count) = 0;
    virtual void IncreaseObjectiveCount(EItemType itemType, unsigned subType, int count) = 0;
    // What is left of the goal of exactly this kind; 0 without one.
    virtual int RemainObjectiveAchive(EItemType itemType, unsigned subType) const = 0;
    // The goal of this kind, else the goal for any sub-type of it, else -1.
    virtual int GetObjectiveIndex(EItemType itemType, unsigned subType) const = 0;
    virtual const RandomGroupData& GetHeadRandomGroup() const = 0;
    // True also when no goal has exactly this kind.
    virtual bool IsObjectiveAchive(EItemType itemType, unsigned subType) const = 0;
    virtual void OnLoseGamePlayByEndMoves() = 0;
};

}  // namespace yumbo
