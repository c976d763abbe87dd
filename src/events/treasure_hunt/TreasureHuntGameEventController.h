// Won levels earn compasses, the more the fewer tries they took. Compasses fill a row of stages, each ending in a
// chest. The chest's screen notes the claim here, grants the rewards and then reports the claim on the bus.
#pragma once

#include <algorithm>

#include "events/core/StoredEventController.h"
#include "events/treasure_hunt/TreasureHuntData.h"

namespace yumbo {

class IFAnalytics;

class TreasureHuntGameEventController final : public StoredEventController<TreasureHuntData, TreasureHuntProgressData> {
public:
    // The running one; empty if there is none.
    static Ref<TreasureHuntGameEventController> Find();

    TreasureHuntGameEventController() : StoredEventController(GameEventType::TreasureHunt) {}

    bool CanGainPoint() const { return IsGainable() && _isWinning; }
    int LastPointGained() const { return _lastPointGained; }
    bool IsChestReady() const { return Progress().ReachedMaxPoint && !EventComplete(); }
    // The record's stage, kept within the hunt even if the record is damaged: the stage count when all are claimed.
    int CurrentStage() const { return std::clamp(Progress().CurrentStage, 0, Definition().StageCount()); }
    // Null, and 0, once every chest is claimed.
    const TreasureHuntStage* GetCurrentStage() const;
    int GetMaxPointStage() const;
    int CalculateAllPointGained() const;
    void SetFirstTimeShow();
    // Before the chest's rewards are paid, so that they and the claim land together.
    void NoteChestClaim(const std::vector<Reward>& rewards);
    // Sends one of the reports that carry the hunt's state.
    void Report(void (IFAnalytics::*report)(std::string_view, int, std::string_view)) const;

    void Initialize(const GameEventData& data, IGameEventManager& manager) override;
    void ResetProgressData() override;
    void SaveProgressData(std::optional<bool> isLevelWin) override;
    void ShowEventEffect(Callback<> doneCallBack) override;
    void ShowEventPopup(Callback<> doneCallBack) override;

    bool EventComplete() const override { return CurrentStage() == Definition().StageCount(); }
    bool TimerDeactive() const override { return StoredEventController::TimerDeactive() || EventComplete(); }
    TimeSpan CalculateRemainTime() const override { return WholeSecondsTo(Data().EndTime); }

private:
    void AddListeners() override;
    bool IsGainable() const;
    void WinProgress();
    void AnnounceStake() const;
    void OnClaimReward(const std::vector<Reward>& rewards);
    // The progress as claiming the full chest leaves it.
    TreasureHuntProgressData ClaimedProgress() const;
    std::string StatusName() const;

    bool _isWinning = false;
    int _lastPointGained = 0;
};

}  // namespace yumbo
