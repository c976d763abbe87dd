/*
 * Turns finished levels into compasses and full stages into claimed chests. SaveProgressData
 * counts a loss or lets WinProgress pay for a win, and marks the stage once its target is reached.
 * OnClaimReward then takes the target off the points and moves on to the next stage. Both save the
 * progress before they broadcast anything about it.
 */
#include "events/treasure_hunt/TreasureHuntGameEventController.h"

#include "engine/core/Clamped.h"
#include "events/api/AchievementType.h"
#include "events/api/IGameEventManager.h"
#include "events/api/IGameEventUI.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

Ref<TreasureHuntGameEventController> TreasureHuntGameEventController::Find() {
    return Service<IGameEventManager>().GetEvent<TreasureHuntGameEventController>();
}

void TreasureHuntGameEventController::Initialize(const GameEventData& data, IGameEventManager& manager) {
    StoredEventController::Initialize(data, manager);
    if (IsGainable()) AnnounceStake();
}

void TreasureHuntGameEventController::AddListeners() {
    StoredEventController::AddListeners();
    Events().ListenToEvent(ETypeEvent::OnTreasueHuntClaimChest,
                           Bind(this, &TreasureHuntGameEventController::OnClaimReward));
}

bool TreasureHuntGameEventController::IsGainable() const {
    return IsAvailable() && IsActiveTime(DateTime::UtcNow()) && !EventComplete();
}

const TreasureHuntStage* TreasureHuntGameEventController::GetCurrentStage() const {
    // Completion is tested first because GetStage throws for an index past the last stage.
    return EventComplete() ? nullptr : &Definition().GetStage(Progress().CurrentStage);
}

int TreasureHuntGameEventController::GetMaxPointStage() const {
    return EventComplete() ? 0 : GetCurrentStage()->StagePoint;
}

// Claimed stages count with their full targets, and the current one with its points. With targets
// 10 and 20, one chest claimed and 5 points gained, the total is 15.
int TreasureHuntGameEventController::CalculateAllPointGained() const {
    int total = Progress().StagePointGained;
    // Keeps a stage number beyond the end from reading past the list.
    const int claimed = std::min(Progress().CurrentStage, Definition().StageCount());
    for (int stage = 0; stage < claimed; ++stage) total += Definition().GetStage(stage).StagePoint;
    return total;
}

void TreasureHuntGameEventController::SetFirstTimeShow() {
    EditProgress().FirstTimeShow = true;
    SaveProgress();
}

void TreasureHuntGameEventController::ResetProgressData() {
    StoredEventController::ResetProgressData();
    Events().BroadcastEvent(ETypeEvent::OnTreasueHuntUpdate);
}

void TreasureHuntGameEventController::SaveProgressData(std::optional<bool> isLevelWin) {
    // Noted before the early return, so that CanGainPoint never works with the result of an
    // earlier level. A missing result counts as a loss.
    _isWinning = isLevelWin.value_or(false);
    if (!IsGainable()) return;
    if (_isWinning) {
        WinProgress();
    } else {
        EditProgress().CountTryingLevel = AddClamped(Progress().CountTryingLevel, 1);
    }
    SaveProgress();
    // Comes after the counters have changed, so it names what the next level is worth.
    AnnounceStake();
}

void TreasureHuntGameEventController::WinProgress() {
    TreasureHuntProgressData& progress = EditProgress();
    // Reads the losses and resets them in one step. One loss before the win gives index 1, the
    // value for the second try.
    _lastPointGained = Definition().GetPointPerTrying(std::exchange(progress.CountTryingLevel, 0));
    progress.StagePointGained = AddClamped(progress.StagePointGained, _lastPointGained);
    // Compares the whole sum, surplus included, so it must follow the addition above.
    progress.ReachedMaxPoint = progress.StagePointGained >= GetMaxPointStage();
    progress.Progress = AddClamped(progress.Progress, 1);
}

// From the third try on, giving up costs no further compasses.
void TreasureHuntGameEventController::AnnounceStake() const {
    const int losses = Progress().CountTryingLevel;
    // With three tries, the stake is announced at 0 and 1 losses. At 2 the player is already on
    // the last value, and one more loss would not lower it.
    if (losses >= TreasureHuntData::kTryCount - 1) return;
    Events().BroadcastEvent(ETypeEvent::OnAchievementGained, AchievementType::TreasureHunt,
                            Definition().GetPointPerTrying(losses));
}

void TreasureHuntGameEventController::OnClaimReward(const std::vector<Reward>& rewards) {
    // Once the last chest is claimed there is no stage left to advance, so a further report
    // changes nothing.
    if (EventComplete()) return;
    TreasureHuntProgressData& progress = EditProgress();
    // Must come before CurrentStage moves, because GetMaxPointStage reads the target of the
    // current stage. With 13 points and a target of 10, 3 carry over.
    progress.StagePointGained = SubtractClamped(progress.StagePointGained, GetMaxPointStage());
    progress.ReachedMaxPoint = false;
    progress.TH_Status = static_cast<ChestType>(AddClamped(static_cast<int>(progress.TH_Status), 1));
    progress.CurrentStage = AddClamped(progress.CurrentStage, 1);
    progress.Progress = AddClamped(progress.Progress, 1);
    // EventComplete looks at CurrentStage, so it is asked only after the advance.
    progress.ProgressComplete = EventComplete();
    SaveProgress();

    // Reports the state after the claim. The total stays the same, as the target only moves from
    // the gained points to the claimed stages: 13 before, 3 + 10 after.
    Service<IFAnalytics>().TH_ClaimButton(StatusName(), CalculateAllPointGained(), ToJsonText(rewards), DaysToExpire());
    Events().BroadcastEvent(ETypeEvent::OnTreasueHuntUpdate);
}

void TreasureHuntGameEventController::ShowEventEffect(Callback<> doneCallBack) {
    AskWidget(CanGainPoint(), &IGameEventUI::ShowEffect, std::move(doneCallBack));
}

void TreasureHuntGameEventController::ShowEventPopup(Callback<> doneCallBack) {
    AskWidget(IsAvailable() && IsChestReady(), &IGameEventUI::ShowPopup, std::move(doneCallBack));
}

// The status goes on counting after Gold, which is 3. A fourth claim makes it 4, which has no name
// and is reported as the number.
std::string TreasureHuntGameEventController::StatusName() const {
    const std::string_view name = EnumName(Progress().TH_Status);
    return name.empty() ? std::to_string(static_cast<int>(Progress().TH_Status)) : std::string(name);
}

void TreasureHuntGameEventController::Report(void (IFAnalytics::*report)(std::string_view, int,
                                                                         std::string_view)) const {
    (Service<IFAnalytics>().*report)(StatusName(), CalculateAllPointGained(), DaysToExpire());
}

}  // namespace yumbo
