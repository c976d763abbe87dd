/*
 * Turns each game report into one call on the engine's analytics SDK, made at once and with no
 * queue or stored context. Where a predefined event fits, its name and keys are used; other
 * reports go out under the game's own names. A completed sale takes a separate path, as a
 * transaction and not an event. The only state changed here is the readiness flag, which the
 * senders do not check, so holding back early reports is up to the caller.
 */
#include "services/analytics/handlers/EngineAnalyticsHandler.h"

#include "services/analytics/handlers/ReportText.h"
#include "services/sdk/Predefined.h"

namespace yumbo {
namespace {

// Builds the parameters for both the click and the failed click, so the two events keep the same
// four keys and can be compared. The login flag goes out as text: true becomes "yes" under
// "isAuthenticate".
AnalyticsParameters ShopItem(std::string_view shopName, std::string_view vendor, bool isAuthenticated,
                             std::string_view group) {
    return {{"vendor", vendor}, {"shopName", shopName}, {"group", group}, {"isAuthenticate", YesOrNo(isAuthenticated)}};
}

}  // namespace

// The SDK needs no start-up call from here, so the handler is ready as soon as this returns. The
// market id is not used.
void EngineAnalyticsHandler::Init(std::string_view) { _isReady = true; }

void EngineAnalyticsHandler::SendNewUser() { _sdk.SendEvent("NewUser", {}); }

void EngineAnalyticsHandler::SetUserId(std::string_view userId) { _sdk.SetUserId(userId); }

// Vendor and group are sent as events of their own and are not remembered. A later event carries
// them only if its own arguments supply them.
void EngineAnalyticsHandler::SetVendor(std::string_view vendor) { _sdk.SendEvent("Vendor", {{"vendor", vendor}}); }

void EngineAnalyticsHandler::SetGroupTag(std::string_view tag) { _sdk.SendEvent("ABTestTag", {{"group", tag}}); }

void EngineAnalyticsHandler::AppStartViaNotification(std::string_view notificationIdentifier) {
    _sdk.SendEvent(std_event::PushClick, {{std_key::MessageId, notificationIdentifier}});
}

// Start, complete and fail send the level as a plain number under the predefined key. Retry, boost
// and power-up events use the key "level" and a text value instead, so level 12 is 12 here and
// "Level12" there.
void EngineAnalyticsHandler::LevelStartEvent(int levelNumber) {
    _sdk.SendEvent(std_event::LevelStart, {{std_key::Level, levelNumber}});
}

// The predefined event has its own key for the level; the stars travel beside it under a key of
// the game's own.
void EngineAnalyticsHandler::LevelCompleteEvent(int levelNumber, int stars) {
    _sdk.SendEvent(std_event::LevelComplete, {{std_key::Level, levelNumber}, {"stars", stars}});
}

void EngineAnalyticsHandler::LevelFailEvent(int levelNumber) {
    _sdk.SendEvent(std_event::LevelFail, {{std_key::Level, levelNumber}});
}

void EngineAnalyticsHandler::LevelRetryEvent(int levelNumber) {
    _sdk.SendEvent("LevelRetry", {{"level", ReportedLevel(levelNumber)}});
}

void EngineAnalyticsHandler::EpisodePassEvent(int passedEpisodeNumber) {
    _sdk.SendEvent("EpisodePass", {{"episode", passedEpisodeNumber}});
}

void EngineAnalyticsHandler::ReachtoLeagueEvent(int firstLevelNumber) {
    _sdk.SendEvent("StartLeague", {{"first_level", firstLevelNumber}});
}

void EngineAnalyticsHandler::BoostUseEvent(std::string_view boostName, int levelNumber) {
    _sdk.SendEvent("BoostUse", {{"level", ReportedLevel(levelNumber)}, {"boost", boostName}});
}

// Event names are matched as text by whoever reads the reports, so correcting the spelling here
// would start a separate event and split its history.
void EngineAnalyticsHandler::PowerupBuyEvent(std::string_view powerupName, int levelNumber) {
    _sdk.SendEvent("PoewrupBuy", {{"level", ReportedLevel(levelNumber)}, {"powerup", powerupName}});
}

void EngineAnalyticsHandler::PowerupUseEvent(std::string_view powerupName, int levelNumber) {
    _sdk.SendEvent("PoewrupUse", {{"level", ReportedLevel(levelNumber)}, {"powerup", powerupName}});
}

void EngineAnalyticsHandler::TutorialStartEvent(std::string_view tutorialName, std::string_view stepName) {
    _sdk.SendEvent(std_event::TutorialBegin, {{std_key::TutorialId, tutorialName}, {"step", stepName}});
}

void EngineAnalyticsHandler::TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) {
    _sdk.SendEvent(std_event::TutorialComplete, {{std_key::TutorialId, tutorialName}, {"step", stepName}});
}

// The four advertisement events below all mark the video as rewarded, because the calls do not say
// what kind of video it was. Another kind of video would need a new argument.
void EngineAnalyticsHandler::AdsRequestEvent() { _sdk.SendEvent(std_event::AdOffer, {{std_key::Rewarded, true}}); }

void EngineAnalyticsHandler::AdsLoadDoneEvent() { _sdk.SendEvent(std_event::AdStart, {{std_key::Rewarded, true}}); }

void EngineAnalyticsHandler::AdsShowCompleteEvent() {
    _sdk.SendEvent(std_event::AdComplete, {{std_key::Rewarded, true}});
}

// A video that was closed early arrives here from `AdsFlowTracker`, which is why it is reported as
// a skip. A failed load is a different call, and this handler does not override it.
void EngineAnalyticsHandler::AdsShowFailEvent() { _sdk.SendEvent(std_event::AdSkip, {{std_key::Rewarded, true}}); }

// Accepting an invite names no network in the call, so "none" fills the key that `InviteEvent`
// fills with the medium.
void EngineAnalyticsHandler::AcceptInviteEvent() {
    _sdk.SendEvent(std_event::ShareAccept, {{std_key::ShareType, "invite"}, {std_key::SocialNetwork, "none"}});
}

void EngineAnalyticsHandler::InviteEvent(std::string_view mediaName) {
    _sdk.SendEvent(std_event::Share, {{std_key::ShareType, "invite"}, {std_key::SocialNetwork, mediaName}});
}

void EngineAnalyticsHandler::RateEvent(std::string_view marketName) {
    _sdk.SendEvent("Rate", {{"market", marketName}});
}

void EngineAnalyticsHandler::ButtonPressEvent(std::string_view buttonName) {
    _sdk.SendEvent("ButtonPress", {{"button", buttonName}});
}

// Popups count as screens for this service, so the popup's name must stay distinct from the names
// of real screens if the two are to be told apart.
void EngineAnalyticsHandler::OpenPopupEvent(std::string_view popupName) {
    _sdk.SendEvent(std_event::ScreenVisit, {{std_key::ScreenName, popupName}});
}

void EngineAnalyticsHandler::ContanctSupport() { _sdk.SendEvent("Support", {}); }

// The numbers in the purchase event names put the steps of a purchase in order when they are
// sorted by name. A new step should take a number that fits its place.
void EngineAnalyticsHandler::ShopPageVisit(std::string_view shopName, std::string_view vendor) {
    _sdk.SendEvent("Purchase_01_ShopOpen", {{"vendor", vendor}, {"shopName", shopName}});
}

void EngineAnalyticsHandler::SendShopItemClick(std::string_view shopName, std::string_view vendorName,
                                               bool isPlayerAuthenticted, std::string_view groupId) {
    _sdk.SendEvent("Purchase_02_Intract", ShopItem(shopName, vendorName, isPlayerAuthenticted, groupId));
}

void EngineAnalyticsHandler::SendShopItemClickFailed(std::string_view shopName, std::string_view vendorName,
                                                     bool isPlayerAuthenticted, std::string_view groupId) {
    _sdk.SendEvent("Purchase_02_IntractFail", ShopItem(shopName, vendorName, isPlayerAuthenticted, groupId));
}

// The group, price and item name are left unnamed because this event does not send them. Its
// "package" value is the item id, while the later purchase events put the package name under the
// same key.
void EngineAnalyticsHandler::SendTryToPurchase(std::string_view itemId, std::string_view vendorName,
                                               std::string_view shopName, std::string_view, double, std::string_view) {
    _sdk.SendEvent("Purchase_03_TryToPurchase", {{"package", itemId}, {"vendor", vendorName}, {"shopName", shopName}});
}

void EngineAnalyticsHandler::PurchaseStartEvent(std::string_view packageName, std::string_view shopName,
                                                std::string_view vendor, double, std::string_view) {
    _sdk.SendEvent("Purchase_04_Purchsing", {{"package", packageName}, {"vendor", vendor}, {"shopName", shopName}});
}

void EngineAnalyticsHandler::PurchaseDoneEvent(std::string_view packageName, std::string_view shopName,
                                               std::string_view vendor) {
    _sdk.SendEvent("Purchase_07_Finished", {{"package", packageName}, {"vendor", vendor}, {"shopName", shopName}});
}

// The elapsed time is sent as a number and not as text, in whatever unit the caller measured it;
// nothing is converted here.
void EngineAnalyticsHandler::PurchaseFailEvent(std::string_view packageName, std::string_view failReason,
                                               std::string_view shopName, std::string_view vendor, float deltaTime) {
    _sdk.SendEvent("Purchase_05_PurchsePassFail", {{"package", packageName},
                                                   {"fail", failReason},
                                                   {"vendor", vendor},
                                                   {"shopName", shopName},
                                                   {"group", ""},
                                                   {"time", deltaTime}});
}

// A sale goes out as the package id, the amount and the currency, so a price of 4.99 is recorded
// as 4.99 USD. No conversion takes place, so the caller must already give the price in that
// currency. The package name, shop and vendor are dropped.
void EngineAnalyticsHandler::BusinessEvent(double price, std::string_view, std::string_view packageId, std::string_view,
                                           std::string_view) {
    _sdk.Transaction(packageId, price, kReportedCurrency);
}

}  // namespace yumbo
