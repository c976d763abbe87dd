/*
 * Turns game events and button presses into analytics reports. Each tracker registers its
 * listeners in `Listen`, and the base removes them again on stopping. Most listeners translate one
 * event into one report, while the advertisement, currency and shop trackers keep a little state,
 * because what an event means there depends on what came before it.
 */
#include "services/analytics/trackers/PlayTrackers.h"

#include <algorithm>

#include "framework/locator/CServiceLocator.h"
#include "market/api/IChestManager.h"
#include "online/api/PlayerServerData.h"
#include "presentation/api/PowerUpKind.h"

namespace yumbo {

namespace {

// The match is exact and case-sensitive, so "SMS" would not match "sms".
bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void AdsFlowTracker::Listen() {
    _isAdsEnd = false;
    HearInput(EInputEvent::AdsButtonClick, Bind(this, [this] {
                  // A new click opens a new viewing, so the next end result is accepted again.
                  _isAdsEnd = false;
                  SwitchTo(Step::AdButtonClick);
              }));
    Hear(ETypeEvent::OnAdsRequestDone,
         Bind(this, [this](bool isOk) { SwitchTo(isOk ? Step::LoadAdOk : Step::LoadAdFail); }));
    Hear(ETypeEvent::OnAdsWatchComplete, Bind(this, [this](bool isComplete) {
             // Only the first result after a click counts. If true arrives and then false, the
             // first call sets the flag and reports completion, and the second finds it set and is
             // ignored.
             if (!std::exchange(_isAdsEnd, true)) SwitchTo(isComplete ? Step::WatchComplete : Step::WatchSkip);
         }));
}

void AdsFlowTracker::SwitchTo(Step step) {
    // Stores the new step and compares it with the old one in a single move, so the same step
    // arriving twice in a row is reported once.
    if (std::exchange(_step, step) == step) return;
    switch (step) {
        case Step::None: break;
        case Step::AdButtonClick: return Analytics().AdsRequestEvent();
        case Step::LoadAdOk: return Analytics().AdsLoadDoneEvent();
        case Step::LoadAdFail: return Analytics().AdsLoadFailEvent();
        case Step::WatchSkip: return Analytics().AdsShowFailEvent();
        case Step::WatchComplete: return Analytics().AdsShowCompleteEvent();
    }
}

void CurrencyTracker::Listen() {
    Hear(ETypeEvent::OnCurrencyChange, Bind(this, &CurrencyTracker::OnCurrencyChange));
    // Raised at the start of play and lowered by a win, a loss or a quit. A new way to leave a
    // level must lower it too, or menu purchases would be counted as made in play.
    Hear(ETypeEvent::OnGamePlayStartUp, Bind(this, [this] { _isInGameplay = true; }));
    Hear(ETypeEvent::OnWinGamePlay, Bind(this, [this](int, uint32_t) { _isInGameplay = false; }));
    Hear(ETypeEvent::OnLoseGamePlay, Bind(this, [this](int, bool) { _isInGameplay = false; }));
    Hear(ETypeEvent::OnQuitGamePlay, Bind(this, [this] { _isInGameplay = false; }));
}

void CurrencyTracker::OnCurrencyChange(const std::string& name, int amount, const std::string& source,
                                       const std::string& caseName) {
    // Outside a level a change of stock is not treated as use or purchase in play, so both checks
    // need the flag. A null result means the name is no power-up.
    const bool isPowerUp = _isInGameplay && FindPowerUpKind(name) != nullptr;
    const bool isBoost = _isInGameplay && IsOneOf(name, {"Rocket", "Bomb", "Cube"});
    if (amount > 0) {
        Analytics().CurrencyIncreaseEvent(name, amount, source, caseName);
        if (isPowerUp) Analytics().PowerupBuyEvent(name, CurrentLevel());
    } else {
        // The amount is negative when stock is spent, and the report wants its size: -3 goes out
        // as a decrease of 3.
        Analytics().CurrencyDecreaseEvent(name, -amount, source, caseName);
        if (isBoost) Analytics().BoostUseEvent(name, CurrentLevel());
        if (isPowerUp) Analytics().PowerupUseEvent(name, CurrentLevel());
    }
}

void IAPTracker::Listen() {
    Hear(ETypeEvent::OnGameStart, Bind(this, [] { Analytics().SetVendor(MarketName()); }));
    Hear(ETypeEvent::OnShopOpen, Bind(this, [this](bool isInMenu) {
             // Kept after the shop opens because a purchase request does not say which shop it
             // came from; `ShopName` answers from the last one opened.
             _isShopMenu = isInMenu;
             Analytics().ShopPageVisit(ShopName(), MarketName());
         }));
    Hear(ETypeEvent::OnPurchaseRequesting,
         Bind(this, [this](const std::string& packageId, double price, const std::string& packageName) {
             // The event gives id, price and name, but the report takes the name first and the id
             // last.
             Analytics().PurchaseStartEvent(packageName, ShopName(), MarketName(), price, packageId);
         }));
}

void LevelTracker::Listen() {
    Hear(ETypeEvent::OnStartLoadingGamePlay, Bind(this, [] { Analytics().LevelStartEvent(CurrentLevel()); }));
    Hear(ETypeEvent::OnWinGamePlay, Bind(this, [](int level, uint32_t) {
             // The event brings the level but not the stars, so these are read from the chest
             // manager at the moment of the win.
             Analytics().LevelCompleteEvent(level, Service<IChestManager>().LevelEarnedStars());
         }));
    Hear(ETypeEvent::OnLoseGamePlay, Bind(this, [](int level, bool) { Analytics().LevelFailEvent(level); }));
    HearInput(EInputEvent::RetryGameClick, Bind(this, [] { Analytics().LevelRetryEvent(CurrentLevel()); }));
}

void PlayerTracker::Listen() {
    Hear(ETypeEvent::OnPlayerTagChanged,
         Bind(this, [](const std::string& tag) { Analytics().SetGroupTag(tag.empty() ? "NoGroup" : tag); }));
    Hear(ETypeEvent::OnPlayerAuthenticate, Bind(this, [](const PlayerServerData& serverData, int) {
             Analytics().SetUserId(std::to_string(serverData.playerId));
         }));
}

void SocialTracker::Listen() {
    HearInput(EInputEvent::SocialButtons, Bind(this, [](const std::string& button) {
                  if (IsOneOf(button, {"telegram", "sms", "email", "other"})) Analytics().InviteEvent(button);
                  if (button == "acceptInvite") Analytics().AcceptInviteEvent();
                  if (button == "rate") Analytics().RateEvent(MarketName());
              }));
}

}  // namespace yumbo
