/*
 * Turns level wins into points and open stages, pays out claimed rewards and sells the pass. The
 * reward states live twice in the progress record: as lists that the code works on and as a JSON
 * text that is stored. Unpack fills the lists from the text and fits them to the stages before
 * they are indexed, and the text is written again before a save. Wins also leave a Gain in memory
 * for the views, and changes from outside the views are announced with OnSeasonPassRepaintAll.
 */
#include "events/season_pass/SeasonPassGameEventController.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "engine/core/Saturating.h"
#include "events/api/IGameEventManager.h"
#include "events/api/IGameEventUI.h"
#include "events/season_pass/SeasonPassDialogs.h"
#include "events/view/EventPurchase.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IHeartManager.h"
#include "market/api/IMarketManager.h"
#include "menu/api/Dialogs.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr const char* kSource = "SeasonPass";
// This stage needs no points: ResetProgressData opens it at once, and the stages to be filled
// start at 1.
constexpr int kOpeningStage = 0;

// Makes both rewards of a stage claimable. Unpack gives the two lists the same length, so one
// check covers both, and a stage past the end is ignored. Callers pass 0 or a CurrentStage of at
// least 1, so there is no check for negatives.
void Open(SeasonPassProgressData& progress, int stage) {
    LocalRewardState& states = progress.LocalRewardsState;
    if (stage >= std::ssize(states.FreeRewardsState)) return;
    states.FreeRewardsState[stage] = states.SeasonPassRewardsState[stage] = RewardState::ReadyToClaim;
}

}  // namespace

Ref<SeasonPassGameEventController> SeasonPassGameEventController::Find() {
    return Service<IGameEventManager>().GetEvent<SeasonPassGameEventController>();
}

void SeasonPassGameEventController::Initialize(const GameEventData& data, IGameEventManager& manager) {
    // The base goes first, because the lines below read the definition and the stored progress.
    StoredEventController::Initialize(data, manager);
    Unpack(EditProgress());
    // Built in stage order, so a stage number indexes this list as well as the state lists.
    for (const SeasonPassStage& stage : Definition().Stages) _stageControllers.emplace_back(stage);
    _grandPrizeController = StageController::ControllerOf(Definition().GrandPrize);

    if (!IsPurchased()) return;
    // An owner gets the higher limit again at every start. If the profile does not yet know of the
    // pass, the notice is sent again too.
    RaiseMaxHeart();
    if (!Service<IPlayerProfile>().IsSeasonPassActive()) manager.SendSeasonPassActive();
}

void SeasonPassGameEventController::AddListeners() {
    StoredEventController::AddListeners();
    // Both events drop the last win's Gain, so an effect or popup is not offered for it again.
    for (const ETypeEvent id : {ETypeEvent::OnSeasonPassUpdate, ETypeEvent::OnStartLoadingGamePlay}) {
        Events().ListenToEvent(id, Bind(this, &SeasonPassGameEventController::Reset));
    }
    Service<IMarketManager>().RegisterPurchaseListeners(Bind(this, &SeasonPassGameEventController::OnPurchaseSuccess),
                                                        {});
}

int SeasonPassGameEventController::GetCurrentStageIndex() const {
    // Once all stages are filled CurrentStage equals the count, so 5 of 5 gives index 4. With no
    // stages the inner result is -1 and the outer max makes it 0; std::clamp would not allow such
    // a reversed range.
    return std::max(0, std::min(Progress().CurrentStage, StageCount() - 1));
}

int SeasonPassGameEventController::GetRequirementPointStage() const {
    const SeasonPassStage* stage = GetCurrentStage();
    return stage ? stage->RequirementPoint : 0;
}

const StageController* SeasonPassGameEventController::GetStageController(int stageIndex) const {
    if (stageIndex >= 0 && stageIndex < std::ssize(_stageControllers)) return &_stageControllers[stageIndex];
    Log::Error("There is no SeasonPass StageController with index {}", stageIndex);
    return nullptr;
}

// Works on the record it is given, so it serves the stored progress, a fresh record and one handed
// in from outside alike.
void SeasonPassGameEventController::Unpack(SeasonPassProgressData& progress) const {
    LocalRewardState& states = progress.LocalRewardsState;
    try {
        // If the text cannot be parsed, the exception comes before the assignment and the lists
        // keep what they held.
        if (!progress.RewardsState.empty()) states = FromJsonText<LocalRewardState>(progress.RewardsState);
    } catch (const JsonError&) {
        Log::Exception();
    }
    // Fits the lists to the current definition: surplus entries are dropped and missing ones are
    // added in the default state. ClaimReward and Open rely on these lengths.
    states.FreeRewardsState.resize(Definition().Stages.size());
    states.SeasonPassRewardsState.resize(Definition().Stages.size());

    if (progress.CurrentStage < 0) Log::Error("in SeasonPassProgressData -> CurrentStage is less than zero");
    // Stage 0 is already open, so the lowest stage to fill is 1. The upper limit is the count
    // itself, not the last index, because that value means the event is complete.
    progress.CurrentStage = std::max(1, std::min(progress.CurrentStage, StageCount()));
}

void SeasonPassGameEventController::SaveProgress() {
    // The base stores the record, so the text has to be brought up to date first or the latest
    // states would be missing from it.
    EditProgress().RewardsState = ToJsonText(Progress().LocalRewardsState);
    StoredEventController::SaveProgress();
}

void SeasonPassGameEventController::ResetProgressData() {
    SeasonPassProgressData fresh = FreshProgress();
    // Sizes the lists, and so has to precede Open, which ignores a stage that lies outside them.
    Unpack(fresh);
    Open(fresh, kOpeningStage);
    Replace(std::move(fresh));
    Events().BroadcastEvent(ETypeEvent::OnSeasonPassRepaintAll);
}

void SeasonPassGameEventController::SetProgressData(const ProgressData& progress) {
    // Read before Replace, so that the limit is raised only when the incoming record brings the
    // purchase with it.
    const bool wasPurchased = IsPurchased();
    // Makes a copy to unpack, since the argument is const. A record of another type makes the cast
    // throw std::bad_cast.
    auto merged = dynamic_cast<const SeasonPassProgressData&>(progress);
    Unpack(merged);
    Replace(std::move(merged));
    if (IsPurchased() && !wasPurchased) RaiseMaxHeart();
    Events().BroadcastEvent(ETypeEvent::OnSeasonPassRepaintAll);
}

void SeasonPassGameEventController::SaveProgressData(std::optional<bool> isLevelWin) {
    // An empty optional differs from true just as false does, so only a definite win counts. The
    // check for a complete event also keeps WinProgress from moving past the last stage.
    if (isLevelWin != true || !IsRunning() || EventComplete()) return;
    WinProgress();
    SaveProgress();
}

// Adds one win to the record in memory; SaveProgressData saves it afterwards. With a requirement
// of 3, a win at 2 points makes 3, opens the rewards of the current stage, moves CurrentStage on
// by one and sets the points back to 0.
void SeasonPassGameEventController::WinProgress() {
    SeasonPassProgressData& progress = EditProgress();
    // Taken before CurrentStage moves on, since afterwards it would be the next stage's
    // requirement.
    const int requirement = GetRequirementPointStage();
    progress.CurrentPoint = SaturatingAdd(progress.CurrentPoint, PointPerLevel);
    progress.Progress = SaturatingAdd(progress.Progress, 1);
    _gain.isPointGained = true;
    // Kept apart from CurrentPoint, which may be set to 0 below, so the views can still show the
    // filled stage, as 3 of 3.
    _gain.lastPointGained = std::min(progress.CurrentPoint, requirement);

    if (progress.CurrentPoint >= requirement) {
        _gain.reachedRequirementPoint = true;
        const int opened = progress.CurrentStage;
        progress.CurrentStage = SaturatingAdd(opened, 1);
        Open(progress, opened);
        // With 5 stages, filling stage 4 makes CurrentStage 5, which completes the event. The
        // points then stay as they are, so the last stage keeps showing as full.
        if (EventComplete()) {
            progress.GrandPrizeState = RewardState::ReadyToClaim;
        } else {
            progress.CurrentPoint = 0;
        }
    }
    progress.ProgressComplete = EventComplete();
}

void SeasonPassGameEventController::ShowEventEffect(Callback<> doneCallBack) {
    AskWidget(IsPointGained(), &IGameEventUI::ShowEffect, doneCallBack);
}

void SeasonPassGameEventController::ShowEventPopup(Callback<> doneCallBack) {
    // Needs a stage filled by the last win; a win that only added a point gets the effect without
    // the popup.
    AskWidget(IsAvailable() && ReachedRequirementPoint(), &IGameEventUI::ShowPopup, doneCallBack);
}

void SeasonPassGameEventController::ClaimReward(int stageNumber, bool isFree) {
    // Guards the indexing below: the state lists and the stage controllers have one entry for each
    // stage of the definition.
    if (!Definition().GetStage(stageNumber)) {
        return Log::Error("There is no {} reward with stage number : {}", isFree ? "free" : "purchased", stageNumber);
    }
    LocalRewardState& states = EditProgress().LocalRewardsState;
    RewardState& state = (isFree ? states.FreeRewardsState : states.SeasonPassRewardsState)[stageNumber];
    // Marks the reward and tests the old state in one step, before anything is paid, so a second
    // call returns here.
    if (std::exchange(state, RewardState::Claimed) == RewardState::Claimed) return;

    const StageController& stage = _stageControllers[stageNumber];
    if (isFree) {
        ClaimThrough(stage.FreeRewardController(), fmt::format("FreeReward in Stage{}", stageNumber));
    } else {
        ClaimThrough(stage.SeasonPassRewardController(), fmt::format("SeasonPassReward in Stage{}", stageNumber));
    }
}

void SeasonPassGameEventController::ClaimGrandPrize() {
    if (std::exchange(EditProgress().GrandPrizeState, RewardState::Claimed) == RewardState::Claimed) return;
    ClaimThrough(_grandPrizeController.get(), "SeasonPassReward in GrandPrize");
}

// The entry is already marked in memory. The controller pays, and plays the claim on its view; the note covers a kill
// until both files are written. Unlimited lives are kept in the preferences.
void SeasonPassGameEventController::ClaimThrough(IRewardController* controller, const std::string& description) {
    // The text has to carry the new mark before the record is noted and saved.
    EditProgress().RewardsState = ToJsonText(Progress().LocalRewardsState);
    std::vector<Reward> rewards;
    // A reward without a controller is still noted and saved as claimed, with an empty list of
    // rewards.
    if (controller) rewards.push_back(controller->Data());
    NoteClaim(Progress(), rewards, description, kSource);
    if (controller) controller->Claim(description, kSource, {});
    Service<IPlayerProfile>().SaveGameData();
    Preferences::Save();
    FinishClaim(Progress());
}

Task<> SeasonPassGameEventController::ActivateSeasonPass(Callback<> onActivateSuccess) {
    if (_isPurchasing || !IsRunning() || !RequireStore()) co_return;
    // Set before the first wait, so a second tap during the payment returns at the check above.
    // OnPurchaseSuccess reads it too.
    _isPurchasing = true;
    co_await Screens().ShowAsync(IWaitScreen::ScreenName);
    try {
        const Product& product = Definition().Product;
        co_await Service<IMarketManager>().Purchase(product.Id, product.Name);
        // By this payment, or by an earlier one that the market found on its way.
        if (IsPurchased()) {
            // Runs before the notice is sent, so the offer can close without waiting for it.
            onActivateSuccess();
            co_await Manager().SendSeasonPassActive();
            co_await Screens().ShowAsync(SeasonPassSuccessScreen::SCREEN_NAME);
        }
    } catch (...) {
        // Logging the error and going on lets the flag be cleared and the wait screen close after
        // a failed payment.
        Log::Exception();
    }
    _isPurchasing = false;
    co_await CloseWaitScreen();
}

// The pass holds no goods of its own: its mark is what was bought. It is on the disk before the market records the
// payment, or the payment stays in the store, which offers it again.
bool SeasonPassGameEventController::MarkPurchase(const std::string& productId) {
    // True here means there is nothing left to mark: the product is another one, or the pass is
    // already owned. This makes repeated calls harmless.
    if (productId != Definition().Product.Id || IsPurchased()) return true;
    // The changes are made on a copy and handed over together, so the purchase mark and the states
    // belonging to it are saved as one record.
    SeasonPassProgressData marked = Progress();
    marked.IsPurchased = true;
    marked.Progress = SaturatingAdd(marked.Progress, 1);
    // The opening stage's pass reward counts as claimed with the purchase, so it is not offered
    // again. Without stages the list is empty and must not be indexed.
    if (StageCount() > 0) marked.LocalRewardsState.SeasonPassRewardsState[kOpeningStage] = RewardState::Claimed;
    marked.RewardsState = ToJsonText(marked.LocalRewardsState);
    return SaveProgressNow(std::move(marked));
}

// Also hears of a payment that was interrupted and that the market completes later.
void SeasonPassGameEventController::OnPurchaseSuccess(const std::string& productId) {
    // Marking again is harmless if the pass is already marked; if the mark could not be saved, the
    // owner's benefits are held back.
    if (productId != Definition().Product.Id || !MarkPurchase(productId)) return;
    RaiseMaxHeart();
    Events().BroadcastEvent(ETypeEvent::OnSeasonPassRepaintAll);
    // During a purchase made here, ActivateSeasonPass sends this itself, so sending it now would
    // repeat it.
    if (!_isPurchasing) Manager().SendSeasonPassActive();
}

void SeasonPassGameEventController::RaiseMaxHeart() const {
    Service<IHeartManager>().ChangeMaxHeart(Definition().MaxHeartReward, Data().EndTime, kSource);
}

}  // namespace yumbo
