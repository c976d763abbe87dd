#include "menu/header/MainMenuCoinPanel.h"

#include "engine/anim/Animation.h"
#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "menu/api/IMainMenuScroll.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr int kMostTicks = 5;
// In seconds.
constexpr float kShowerDelay = 0.15f;
constexpr float kShowerTime = 1.8f;
constexpr float kTickTime = 0.2f;

}  // namespace

void MainMenuCoinPanel::Awake() {
    Events().ListenToEvent(ETypeEvent::OnCoinCountChange, Bind(this, &MainMenuCoinPanel::OnCoinCountChange));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &MainMenuCoinPanel::ResetCoinPanel));
    Events().ListenToEvent(ETypeEvent::UpdateCoinCountInHeader,
                           Bind(this, &MainMenuCoinPanel::UpdateCoinCountInHeader));
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &MainMenuCoinPanel::UpdateCoinOnLocalize));
    ResetCoinPanel();
}

// The profile is the truth: some flows change the coins with no word to the header.
void MainMenuCoinPanel::OnEnable() {
    if (_isCounting) return;
    _currentPlayerCoin = Service<IPlayerProfile>().CoinCount();
    if (_currentPlayerCoin < _currentDisplayedCoin) return Show(_currentPlayerCoin);
    if (_currentPlayerCoin > _currentDisplayedCoin) UpdateCoinCountInHeader();
}

void MainMenuCoinPanel::ResetCoinPanel() {
    _isCounting = false;
    _currentPlayerCoin = Service<IPlayerProfile>().CoinCount();
    Show(_currentPlayerCoin);
}

void MainMenuCoinPanel::OnCoinCountChange(uint32_t coinCounts, uint32_t lastCoin) {
    _currentPlayerCoin = coinCounts;
    Show(std::min(coinCounts, lastCoin));
}

Task<> MainMenuCoinPanel::UpdateCoinCountInHeader() {
    // A count that nobody sees is lost on the player: while the menu is away the gain waits for its return.
    if (!IsActiveAndEnabled()) co_return;
    _isCounting = true;
    co_await Seconds(kShowerDelay);
    _coinParticle->Play();
    PlaySound(EClipName::CoinReward);
    co_await Seconds(kShowerTime);
    _coinUpdateSteps = (_currentPlayerCoin - _currentDisplayedCoin + kMostTicks - 1) / kMostTicks;
    Tasks().StartDelayTask(Bind(this, &MainMenuCoinPanel::UpdateCoinCount), kTickTime);
    Tasks().StartDelayTask(Bind(this, &MainMenuCoinPanel::PlayAnimation), kTickTime);
}

void MainMenuCoinPanel::UpdateCoinCount() {
    PlaySound(EClipName::AddCoin);
    UpdateCoinOnLocalize();
}

// A tick without its sound. Without a step there is nothing to count by, and the true count shows.
void MainMenuCoinPanel::UpdateCoinOnLocalize() {
    const int64_t next = _currentDisplayedCoin + _coinUpdateSteps;
    if (_coinUpdateSteps <= 0 || next >= _currentPlayerCoin) {
        _isCounting = false;
        return Show(_currentPlayerCoin);
    }
    Show(next);
    Tasks().StartDelayTask(Bind(this, &MainMenuCoinPanel::UpdateCoinCount), kTickTime);
}

void MainMenuCoinPanel::PlayAnimation() { GetNode().Require<Animation>().Play(); }

void MainMenuCoinPanel::Show(int64_t coins) {
    _currentDisplayedCoin = coins;
    _coinCountLabel->Set(look::Grouped(coins));
}

void MainMenuCoinPanel::OnClick() {
    Service<IMainMenuScroll>().MoveToContent(static_cast<int>(EMainMenuPanelTypes::Shop));
}

}  // namespace yumbo
