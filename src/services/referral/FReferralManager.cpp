/*
 * Asks the server for a referral reward when the main menu or its play button updates, then pays
 * the coins and announces them. Initialization stores the services and hooks up the events that
 * lead to GetReferralReward, whose answer comes back in OnSuccess or OnFialed. Two flags steer
 * this: one marks a win, the other keeps a second request from starting while the first is
 * unanswered.
 */
#include "services/referral/FReferralManager.h"

#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "menu/api/Dialogs.h"
#include "online/api/IOnlineService.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"

namespace yumbo {

namespace {

constexpr double kNewCodeDelay = 6;  // seconds

}  // namespace

FReferralManager::FReferralManager() { CServiceLocator::Register<IReferralManager>(this); }

void FReferralManager::Initialization(IPlayerProfile& playerProfile, IOnlineService& onlineService,
                                      IEventManager& eventManager) {
    _playerProfile = playerProfile;
    _onlineService = onlineService;
    eventManager.ListenToEvent(ETypeEvent::OnMainMenuShowUp, Bind(this, &FReferralManager::GetReferralReward));
    eventManager.ListenToEvent(ETypeEvent::OnPlayButtonUpdateInMainMenu,
                               Bind(this, &FReferralManager::GetReferralReward));
    eventManager.ListenToEvent(ETypeEvent::OnWinGamePlay, Bind(this, [this](int, uint32_t) { _isWinGameplay = true; }));
}

void FReferralManager::GetReferralReward() {
    // Reading the win flag also clears it, so one win skips one check and the next menu event asks
    // again.
    if (std::exchange(_isWinGameplay, false)) return;
    if (_isWaitingToGetReward || _playerProfile->ReferralCode().empty()) return;
    // Set before the request goes out, since two menu events may follow closely. Both answers
    // clear it, whatever they bring.
    _isWaitingToGetReward = true;
    _onlineService->CheckReferralReward(Bind(this, &FReferralManager::OnSuccess),
                                        Bind(this, &FReferralManager::OnFialed));
}

void FReferralManager::OnSuccess(const ReferralResult& result) {
    _isWaitingToGetReward = false;
    // Also guards the unsigned cast in Pay, where a reward of -1 would turn into 4294967295 coins.
    if (result.reward <= 0) return;
    // The server hands a reward out once. Paid only by the dialog, it would be lost to a quit or a kill while the
    // dialog is open, so the coins land now and the dialog announces them.
    Pay(result.reward);
    ShowAward(result.reward);
}

void FReferralManager::OnFialed(HttpStatusCode stateCode) {
    _isWaitingToGetReward = false;
    // Other failures leave the stored code alone, and the next menu event simply asks again.
    if (stateCode != HttpStatusCode::NoContent) return;
    // The server does not know the code.
    _playerProfile->SetReferralCode("");
    Tasks().StartDelayTask(Bind(this, [this] { _onlineService->RetriveReferralCode({}, {}); }), kNewCodeDelay);
}

// OnSuccess does not await this, so it returns while the dialog may still be loading.
Task<> FReferralManager::ShowAward(int coins) {
    const auto dialog = co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName);
    const auto& texts = Service<ILocalizeDetect>();
    const std::string message =
        fmt::format("{} {} {}", texts.GetTermTranslationNoneToRorevuz("InviteFriendsAwardPart1"),
                    LocalizedNumber(coins), texts.GetTermTranslationNoneToRorevuz("InviteFriendsAwardPart2"));
    dialog->Init(Localized("InvitationAward"), message, Localized("GetAward"),
                 Bind(this, [] { Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader); }));
}

void FReferralManager::Pay(int coins) {
    _playerProfile->AddCoin(static_cast<uint32_t>(coins));
    // Saved before the broadcast, so that listeners hear of coins already handed to the save.
    _playerProfile->SaveGameData();
    Events().BroadcastEvent(ETypeEvent::OnCurrencyChange, "Coin", coins, "Reward", "Referral");
}

}  // namespace yumbo
