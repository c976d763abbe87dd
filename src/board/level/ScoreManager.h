// Keeps the level's score, shows each gain where it was earned, and tells the score bar how full it is and when it
// passes a star. The level manager owns it.
#pragma once

#include <array>

#include "board/api/IScoreManager.h"
#include "board/level/LevelSettings.h"
#include "engine/core/Object.h"

namespace yumbo {

class ScoreManager : public Object, public IScoreManager {
public:
    ScoreManager();

    void Initialization(const ScoreConfigurationData& config);
    void Reset();

    unsigned ScoreValue() const override { return _scoreValue; }
    int StarCount() const override;

    void AddScore(int count, Vec2 position, EColor color) override;
    void AddScore(int count) override;
    void AddScore(unsigned score) override;
    unsigned GetScoreDependOnTheNumberOfCellsDestroyed(int count) const override;
    void AddInvulnerableScore(Vec2 position, EColor color) override;
    void SetScorePhaseLimit(std::span<const int> scorePhases) override;
    void AddPlantingItemScore(Vec2 position, EColor color) override;
    void SetDirectScore(unsigned score) override;

private:
    void AddWithPopUp(unsigned score, Vec2 position, EColor color);
    float ShareOfBar(unsigned score) const;
    bool AnnounceNextStar();
    void AnnounceScore() const;

    ScoreConfigurationData _configData;
    unsigned _scoreValue = 0;
    unsigned _maxScore = 0;                 // The score at which the bar is full.
    std::array<int, 4> _starsScoreLimit{};  // A fourth threshold only stretches the bar.
    int _scorePhase = 0;                    // Stars announced so far.
};

}  // namespace yumbo
