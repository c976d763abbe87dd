/*
 * Turns destroyed cells and other gains into points and reports progress as events.
 * SetScorePhaseLimit sets the star thresholds and the full-bar score and clears the total, so it
 * has to come before the gains. Each gain ends in AddScore(unsigned), which adds the points,
 * announces a star if one is due, then sends the bar's new share. _scorePhase counts the stars
 * announced and StarCount those earned; the gap between them is still owed.
 */
#include "board/level/ScoreManager.h"

#include <algorithm>

#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/pools/IObjectsPool.h"
#include "presentation/flyers/ScoreBlast.h"

namespace yumbo {
namespace {

constexpr int kStarCount = 3;
constexpr std::array DEFAUL_STAR_SCORE{2800, 17500, 28000};

}  // namespace

ScoreManager::ScoreManager() { CServiceLocator::Register<IScoreManager>(this); }

void ScoreManager::Initialization(const ScoreConfigurationData& config) {
    _configData = config;
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &ScoreManager::Reset));
}

// The thresholds stay as they were, but ShareOfBar gives 0 until SetScorePhaseLimit sets a
// full-bar score again.
void ScoreManager::Reset() {
    _scorePhase = 0;
    _scoreValue = 0;
    _maxScore = 0;
}

// A threshold must be passed, not just reached: with the defaults, 2800 points give no star and
// 2801 give one.
int ScoreManager::StarCount() const {
    int stars = 0;
    while (stars < kStarCount && std::cmp_greater(_scoreValue, _starsScoreLimit[stars])) ++stars;
    return stars;
}

unsigned ScoreManager::GetScoreDependOnTheNumberOfCellsDestroyed(int count) const {
    if (count <= 0) return 0;
    // Two cells pay 2 item scores, three pay 5 and four pay 9 (4 * 5 / 2 - 1). The formula would
    // give 0 for one cell, hence its own case.
    return _configData._defaultItemScore * (count == 1 ? 1 : count * (count + 1) / 2 - 1);
}

void ScoreManager::AddScore(int count, Vec2 position, EColor color) {
    if (count > 0) AddWithPopUp(GetScoreDependOnTheNumberOfCellsDestroyed(count), position, color);
}

// The argument's type picks the overload: an int is a count of cells, an unsigned is points.
void ScoreManager::AddScore(int count) { AddScore(GetScoreDependOnTheNumberOfCellsDestroyed(count)); }

// One star at most for each gain, so that a big gain's stars do not all burst at once.
void ScoreManager::AddScore(unsigned score) {
    if (score == 0) return;
    _scoreValue += score;
    AnnounceNextStar();
    AnnounceScore();
}

void ScoreManager::AddInvulnerableScore(Vec2 position, EColor color) {
    AddWithPopUp(_configData._invulnerableScore, position, color);
}

void ScoreManager::AddPlantingItemScore(Vec2 position, EColor color) {
    AddWithPopUp(_configData._plantingItemScore, position, color);
}

void ScoreManager::AddWithPopUp(unsigned score, Vec2 position, EColor color) {
    if (auto* popUp = Pools().GetObject<ScoreBlast>(ScoreBlast::kPoolName))
        popUp->DisplayScore(static_cast<int>(score), position, color);
    AddScore(score);
}

// Replaces the total and announces all the stars still owed at once. A lower score takes back no
// star already announced.
void ScoreManager::SetDirectScore(unsigned score) {
    _scoreValue = score;
    while (AnnounceNextStar()) continue;
    AnnounceScore();
}

void ScoreManager::SetScorePhaseLimit(std::span<const int> scorePhases) {
    // {100, 200} gives the limits 100, 200, 200, 200 and a full bar at 200, so the stars sit at
    // 0.5, 1 and 1.
    if (scorePhases.empty()) scorePhases = DEFAUL_STAR_SCORE;
    scorePhases = scorePhases.first(std::min(scorePhases.size(), _starsScoreLimit.size()));

    // A list that is too short puts its missing stars at the end of the bar.
    _starsScoreLimit.fill(scorePhases.back());
    std::ranges::copy(scorePhases, _starsScoreLimit.begin());
    _maxScore = scorePhases.back();
    _scorePhase = 0;
    _scoreValue = 0;
    Events().BroadcastEvent(ETypeEvent::OnStartPositionSet, ShareOfBar(_starsScoreLimit[0]),
                            ShareOfBar(_starsScoreLimit[1]), ShareOfBar(_starsScoreLimit[2]));
}

float ScoreManager::ShareOfBar(unsigned score) const {
    return _maxScore == 0 ? 0 : static_cast<float>(score) / static_cast<float>(_maxScore);
}

bool ScoreManager::AnnounceNextStar() {
    if (_scorePhase >= StarCount()) return false;
    // The event carries the star's index from 0. _scorePhase moves on before listeners run, so one
    // that adds points cannot announce the same star twice.
    Events().BroadcastEvent(ETypeEvent::OnStarScoreBlast, _scorePhase++);
    return true;
}

void ScoreManager::AnnounceScore() const {
    Events().BroadcastEvent(ETypeEvent::OnScoreChange, std::min(ShareOfBar(_scoreValue), 1.f));
}

}  // namespace yumbo
