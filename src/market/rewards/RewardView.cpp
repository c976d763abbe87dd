/*
 * Fills reward views with their amounts and plays their claims. Setup stores the reward, which the
 * time and chest views read again later, so it has to come before a claim. A plain view animates
 * in place, while a chest hands its contents to a separate screen.
 */
#include "market/rewards/RewardView.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Text.h"
#include "market/chests/ChestRewardScreen.h"
#include "market/rewards/RewardAmount.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {
namespace {

// Not the view's own task: the screen that holds the view may rebuild its rows when it is covered.
Task<> ShowChest(std::string color, std::vector<Reward> contents, Callback<> onClosed) {
    // The parameters are taken by value because this coroutine can outlive the view that started
    // it.
    const auto screen = co_await Screens().ShowAsync<ChestRewardScreen>(
        ChestRewardScreen::ScreenName, {.closePreviouseScreen = true, .onClose = onClosed});
    screen->SetChestColor(color);
    screen->SetChest(std::move(contents));
}

}  // namespace

void RewardView::Setup(const Reward& reward) {
    _reward = reward;
    ShowAmount(look::Digits(_style.prefix + std::to_string(reward.RewardCount) + _style.suffix));
}

void RewardView::ShowAmount(const look::Words& amount) {
    // Sets the resting and the floating copy alike. The list is empty when the style hides the
    // amount, and then nothing happens.
    for (const Ref<look::Text>& text : _amountTexts) text->Set(amount);
}

void RewardView::ShowClaim(Callback<> onClaimDone) {
    _animationObject->SetActive(true);
    PlaySound(EClipName::EventParticle);
    // The name must match the trigger that LayOut registers on the animator.
    _animator->SetTrigger("Popup");
    _popupParticle->Play();
    onClaimDone();
}

// The time is worded in the player's language, so it is written again from the stored reward when
// the language changes.
void TimeRewardView::Awake() { Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &TimeRewardView::ShowDuration)); }

void TimeRewardView::Setup(const Reward& reward) {
    _reward = reward;
    ShowDuration();
}

void TimeRewardView::ShowDuration() { ShowAmount(DurationText(_reward.RewardCount)); }

void ChestRewardView::ShowClaim(Callback<> onClaimDone) {
    ShowChest(_style.chestColor, _reward.GetExistingRewards(), std::move(onClaimDone));
}

}  // namespace yumbo
