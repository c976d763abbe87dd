// Every win in the active window earns a point. Points fill stages, each with a free reward and one for owners of the
// pass, who also get the grand prize after the last stage and more lives until the event ends.
#pragma once

#include "events/api/ISeasonPassGameEventController.h"
#include "events/core/StoredEventController.h"
#include "events/season_pass/StageController.h"

namespace yumbo {

class SeasonPassGameEventController final : public StoredEventController<SeasonPassData, SeasonPassProgressData>,
                                            public ISeasonPassGameEventController {
public:
    static constexpr int PointPerLevel = 1;

    // The running one; empty if there is none.
    static Ref<SeasonPassGameEventController> Find();

    SeasonPassGameEventController() : StoredEventController(GameEventType::SeasonPass) {}

    const SeasonPassData& GetSeasonPassData() const override { return Definition(); }
    bool IsPurchased() const override { return Progress().IsPurchased; }
    int StageCount() const { return Definition().StageCount(); }
    bool EventComplete() const override { return Progress().CurrentStage >= StageCount(); }
    // Available and in its active window.
    bool IsRunning() const { return IsAvailable() && IsActiveTime(DateTime::UtcNow()); }

    // The stage being filled, or the last once all are.
    int GetCurrentStageIndex() const;
    const SeasonPassStage* GetCurrentStage() const { return Definition().GetStage(GetCurrentStageIndex()); }
    int GetRequirementPointStage() const;
    // Logs an error and gives null outside the list.
    const StageController* GetStageController(int stageIndex) const;
    IRewardController* GrandPrizeController() const { return _grandPrizeController.get(); }

    // What the last win brought, for the views to animate. Forgotten once they have, or when a level starts.
    bool IsPointGained() const { return _gain.isPointGained; }
    bool ReachedRequirementPoint() const { return _gain.reachedRequirementPoint; }
    int LastPointGained() const { return _gain.lastPointGained; }

    // The views offer these only for what is ready. What has been claimed is never paid again.
    void ClaimReward(int stageNumber, bool isFree);
    void ClaimGrandPrize();
    Task<> ActivateSeasonPass(Callback<> onActivateSuccess) override;

    void Initialize(const GameEventData& data, IGameEventManager& manager) override;
    void ResetProgressData() override;
    void SetProgressData(const ProgressData& progress) override;
    void SaveProgressData(std::optional<bool> isLevelWin) override;
    void ShowEventEffect(Callback<> doneCallBack) override;
    void ShowEventPopup(Callback<> doneCallBack) override;
    bool MarkPurchase(const std::string& productId) override;

private:
    struct Gain {
        bool isPointGained = false;
        bool reachedRequirementPoint = false;
        int lastPointGained = 0;  // The stage's points with it.
    };

    bool CheckAvailable() const override { return StoredEventController::CheckAvailable() && StageCount() > 0; }
    void AddListeners() override;
    void SaveProgress() override;

    // Reads the reward states out of their text, and makes the record fit the stages.
    void Unpack(SeasonPassProgressData& progress) const;
    void WinProgress();
    void ClaimThrough(IRewardController* controller, const std::string& description);
    void Reset() { _gain = {}; }

    void OnPurchaseSuccess(const std::string& productId);
    void RaiseMaxHeart() const;

    std::vector<StageController> _stageControllers;
    std::unique_ptr<IRewardController> _grandPrizeController;
    Gain _gain;
    bool _isPurchasing = false;
};

}  // namespace yumbo
