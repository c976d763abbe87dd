/*
 * Runs the reward rows of the season-pass screen, from painting their state to claiming. Setup
 * builds a row and fills its slots with reward views; after that Repaint reads the controller's
 * progress and turns it into marks and a tap action for each slot. A tap goes back to the
 * controller and is followed by a Repaint, so the progress stays the one source of state. Setup
 * has to come before Repaint, because the slots' nodes do not exist until then.
 */
#include "events/season_pass/SeasonPassPanels.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "events/season_pass/SeasonPassDialogs.h"
#include "events/season_pass/SeasonPassGameEventController.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {
namespace {

void OfferPass() { Screens().ShowAsync(SeasonPassActivateScreen::SCREEN_NAME); }

}  // namespace

// _isFilled records whether there is a reward at all, and ShowMarks uses it to keep a slot without
// one free of marks and taps. MakeElement must have run, since the view is created under _parent.
void SeasonPassRewardSlot::Fill(IRewardController* reward) {
    _isFilled = reward != nullptr;
    IRewardView* view = reward ? Service<IRewardCollection>().GetRewardView(reward->Data(), *_parent) : nullptr;
    if (!view) return;
    view->Setup(reward->Data());
    reward->SetView(*view);
}

// Only ReadyToClaim passes the callback on, so a slot that is claimed or not ready cannot be
// tapped. NotReady shows no mark.
void SeasonPassRewardSlot::Show(RewardState state, Callback<> onClaim) {
    const bool isReady = state == RewardState::ReadyToClaim;
    ShowMarks(isReady, state == RewardState::Claimed, false, isReady ? onClaim : Callback<>());
}

void SeasonPassRewardSlot::ShowLocked(Callback<> onTap) { ShowMarks(false, false, true, onTap); }

// An empty onTap also switches the button off, so a state without an action needs no flag of its
// own.
void SeasonPassRewardSlot::ShowMarks(bool claim, bool checkMark, bool lock, Callback<> onTap) {
    _claim->SetActive(_isFilled && claim);
    _checkMark->SetActive(_isFilled && checkMark);
    _lock->SetActive(_isFilled && lock);
    _button->SetInteractable(_isFilled && onTap);
    _button->SetOnClick(onTap);
}

SeasonPassRewardPanel::SeasonPassRewardPanel(SeasonPassGameEventController& controller, int stageIndex)
    : _controller(controller), _stageIndex(stageIndex) {}

void SeasonPassRewardPanel::Setup() {
    // Must come first: it creates the nodes that Fill puts the views in.
    LayOut();
    const StageController& stage = *_controller->GetStageController(_stageIndex);
    _free.Fill(stage.FreeRewardController());
    _seasonPass.Fill(stage.SeasonPassRewardController());
}

void SeasonPassRewardPanel::Repaint() {
    const SeasonPassProgressData& progress = _controller->Progress();
    Paint(progress.GetFreeRewardState(_stageIndex), progress.GetSeasonPassRewardState(_stageIndex));
}

// Until the pass is bought, its side shows the lock whatever state it was given, and a tap leads
// to OnLockTapped instead of a claim.
void SeasonPassRewardPanel::Paint(RewardState free, RewardState seasonPass) {
    _free.Show(free, Bind(this, [this] { Claim(true); }));
    if (!_controller->IsPurchased()) return _seasonPass.ShowLocked(Bind(this, &SeasonPassRewardPanel::OnLockTapped));
    _seasonPass.Show(seasonPass, Bind(this, [this] { Claim(false); }));
}

void SeasonPassRewardPanel::Claim(bool isFree) {
    _controller->ClaimReward(_stageIndex, isFree);
    Repaint();
}

void SeasonPassRewardPanel::OnLockTapped() {
    // The first row's lock opens the purchase dialog; later rows just shake theirs, through the
    // "lock" trigger that LayOut sets up.
    _stageIndex == 0 ? OfferPass() : GetNode().Require<Animator>().SetTrigger("lock");
}

SeasonPassGrandPrizePanel::SeasonPassGrandPrizePanel(SeasonPassGameEventController& controller)
    : _controller(controller) {}

void SeasonPassGrandPrizePanel::Setup() {
    LayOut();
    _prize.Fill(_controller->GrandPrizeController());
}

void SeasonPassGrandPrizePanel::Repaint() {
    // The checks go from the outside in: no pass means locked, an unfinished event means not
    // ready, and only then does the prize's own state count. From there on, anything but
    // ReadyToClaim is painted as claimed.
    if (!_controller->IsPurchased()) return _prize.ShowLocked(Bind(this, [] { OfferPass(); }));
    if (!_controller->EventComplete()) return _prize.Show(RewardState::NotReady, {});
    const bool isReady = _controller->Progress().GrandPrizeState == RewardState::ReadyToClaim;
    _prize.Show(isReady ? RewardState::ReadyToClaim : RewardState::Claimed,
                Bind(this, &SeasonPassGrandPrizePanel::Claim));
}

void SeasonPassGrandPrizePanel::Claim() {
    _controller->ClaimGrandPrize();
    Repaint();
}

}  // namespace yumbo
