/*
 * Turns game happenings into named events with key-value parameters and passes them to the
 * app-analytics SDK. The constructor starts a dependency check, whose answer arrives in
 * OnDependenciesChecked; that step switches collection on and raises _isReady. The event methods
 * keep no state and do not look at the flag, so a caller that wants to hold events back has to ask
 * IsReady() first. Helpers in the unnamed namespace build the lists that several shop, package and
 * bank events share, which keeps their keys and order equal. User id, vendor and group tag are set
 * on the SDK itself instead of being logged as events.
 */
#include "services/analytics/handlers/AppAnalyticsHandler.h"

#include "engine/core/Log.h"
#include "market/api/Product.h"
#include "services/analytics/handlers/ReportText.h"
#include "services/sdk/Predefined.h"

namespace yumbo {
namespace {

// Common list for the seven KB events that report the full state. The flag goes out as the text
// YesOrNo gives, while the coin count is passed as an int, so bankCoins 250 is sent as 250 and not
// as quoted text. A key changed here changes in all seven events.
AnalyticsParameters Bank(std::string_view commonParameters, bool isFull, int bankCoins, std::string_view daysToExpire) {
    return {{"CommonParameters", commonParameters},
            {"IsFull", YesOrNo(isFull)},
            {"BankCoin", bankCoins},
            {"DaysToExpire", daysToExpire}};
}

// TriggerSource has to stay the last entry, because PackagePurchaseFail finds the place for its
// own entry by counting back one from the end. Of the product, just Name and Id are read; nothing
// else of it reaches the service.
AnalyticsParameters Package(std::string_view commonParameters, const Product& product, std::string_view gateway,
                            std::string_view triggerSource) {
    return {{"CommonParameters", commonParameters},
            {"PackageName", product.Name},
            {"PackageID", product.Id},
            {"Gateway", gateway},
            {"TriggerSource", triggerSource}};
}

// Shared by the click and the failed click, so the two events can be compared entry by entry. The
// group comes from the caller's groupId, not from the tag given to SetGroupTag. The keys start in
// lower case, unlike those of Package, and are handed over exactly as spelled here.
AnalyticsParameters ShopItem(std::string_view shopName, std::string_view vendor, bool isAuthenticated,
                             std::string_view groupId) {
    return {
        {"shopName", shopName}, {"vendor", vendor}, {"isAuthenticate", YesOrNo(isAuthenticated)}, {"groupId", groupId}};
}

}  // namespace

// Both fields are set before the body runs, _sdk by the initialiser list and _isReady by its
// default, and the class is final. The callback therefore finds a complete handler even if the SDK
// answers within this call.
AppAnalyticsHandler::AppAnalyticsHandler(IAppAnalyticsSdk& sdk) : _sdk(sdk) {
    _sdk.CheckAndFixDependencies(Bind(this, &AppAnalyticsHandler::OnDependenciesChecked));
}

// Empty because start-up hangs on the dependency check and not on this call. The market id is not
// used, and calling it early, late or twice changes nothing.
void AppAnalyticsHandler::Init(std::string_view) {}

void AppAnalyticsHandler::OnDependenciesChecked(DependencyStatus status) {
    // Every status but Available ends here, before collection is enabled. The flag stays false,
    // and this handler leaves no other trace of the failure than the logged status name.
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all dependencies of the app-analytics service: {}", EnumName(status));
        return;
    }
    // Collection is switched on before the flag is raised, so code that sees IsReady() return true
    // knows that collection has already been requested. StartApplication comes last, when the
    // handler already reports itself ready.
    _sdk.SetCollectionEnabled(true);
    _isReady = true;
    _sdk.StartApplication(true);
}

void AppAnalyticsHandler::SendNewUser() { _sdk.LogEvent("NewUser", {}); }

void AppAnalyticsHandler::SetUserId(std::string_view userId) { _sdk.SetUserId(userId); }

// The vendor is a property of the user here, while the attribution handler sends it as an event of
// its own.
void AppAnalyticsHandler::SetVendor(std::string_view vendor) { _sdk.SetUserProperty("vendor", vendor); }

// The tag is not kept in this handler, so no event method adds it to its parameters. The events
// that do report a group take it from their groupId argument.
void AppAnalyticsHandler::SetGroupTag(std::string_view tag) { _sdk.SetUserProperty("ABTestTag", tag); }

void AppAnalyticsHandler::AppStartViaNotification(std::string_view notificationIdentifier) {
    _sdk.LogEvent("NotificationInteract", {{"identifier", notificationIdentifier}});
}

// The level goes through ReportedLevel here as in the other level, boost and power-up events. The
// same level thus has the same value under LevelName in all of them, and they can be joined on it.
void AppAnalyticsHandler::LevelStartEvent(int levelNumber) {
    _sdk.LogEvent(std_event::LevelStart, {{std_key::LevelName, ReportedLevel(levelNumber)}});
}

// Winning and losing share the LevelEnd event and are told apart by Success, 1 here and 0 in
// LevelFailEvent. A level won with 3 stars sends Success 1 and Score 3. The star count is passed
// on without a range check.
void AppAnalyticsHandler::LevelCompleteEvent(int levelNumber, int stars) {
    _sdk.LogEvent(std_event::LevelEnd,
                  {{std_key::LevelName, ReportedLevel(levelNumber)}, {std_key::Success, 1}, {std_key::Score, stars}});
}

// No Score entry is sent, so a lost level cannot be mistaken for one that was scored with 0 stars.
void AppAnalyticsHandler::LevelFailEvent(int levelNumber) {
    _sdk.LogEvent(std_event::LevelEnd, {{std_key::LevelName, ReportedLevel(levelNumber)}, {std_key::Success, 0}});
}

// Logs the retry alone. If the new attempt should also count as a start, the caller has to call
// LevelStartEvent as well.
void AppAnalyticsHandler::LevelRetryEvent(int levelNumber) {
    _sdk.LogEvent("LevelRetry", {{std_key::LevelName, ReportedLevel(levelNumber)}});
}

// The number is sent as it is, so episode 3 goes out as 3, where the attribution handler sends the
// text Episode3.
void AppAnalyticsHandler::EpisodePassEvent(int passedEpisodeNumber) {
    _sdk.LogEvent("EpisodeComplete", {{"Episode", passedEpisodeNumber}});
}

// First_Level holds the plain number and does not pass through ReportedLevel, so it need not look
// like the LevelName values of the other events.
void AppAnalyticsHandler::ReachtoLeagueEvent(int firstLevelNumber) {
    _sdk.LogEvent("LeagueReach", {{"First_Level", firstLevelNumber}});
}

void AppAnalyticsHandler::BoostUseEvent(std::string_view boostName, int levelNumber) {
    _sdk.LogEvent("BoostUse", {{std_key::LevelName, ReportedLevel(levelNumber)}, {"BoostName", boostName}});
}

// Buying and using a power-up send the same parameters; the event name alone tells them apart.
void AppAnalyticsHandler::PowerupBuyEvent(std::string_view powerupName, int levelNumber) {
    _sdk.LogEvent("PowerupBuy", {{std_key::LevelName, ReportedLevel(levelNumber)}, {"Powerup", powerupName}});
}

void AppAnalyticsHandler::PowerupUseEvent(std::string_view powerupName, int levelNumber) {
    _sdk.LogEvent("PowerupUse", {{std_key::LevelName, ReportedLevel(levelNumber)}, {"Powerup", powerupName}});
}

// The tutorial's name is the key of the single parameter and the step is its value: tutorial Map
// at step Open sends Map = Open. Each tutorial therefore brings its own parameter key, and a query
// has to know the tutorial names.
void AppAnalyticsHandler::TutorialStartEvent(std::string_view tutorialName, std::string_view stepName) {
    _sdk.LogEvent(std_event::TutorialBegin, {{tutorialName, stepName}});
}

// Keeps the key and value layout of TutorialStartEvent, so start and completion of one tutorial
// are found under the same key.
void AppAnalyticsHandler::TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) {
    _sdk.LogEvent(std_event::TutorialComplete, {{tutorialName, stepName}});
}

// The direction is told by the event, SpendCurrency here and EarnCurrency in
// CurrencyIncreaseEvent, so the amount is meant without a sign. Spending 50 sends Value 50; a
// negative amount would be passed on unchanged.
void AppAnalyticsHandler::CurrencyDecreaseEvent(std::string_view currency, int decreasedAmount, std::string_view source,
                                                std::string_view caseName) {
    _sdk.LogEvent(std_event::SpendCurrency, {{std_key::CurrencyName, currency},
                                             {std_key::Value, decreasedAmount},
                                             {std_key::Source, source},
                                             {"Case", caseName}});
}

void AppAnalyticsHandler::CurrencyIncreaseEvent(std::string_view currency, int increasedAmount, std::string_view source,
                                                std::string_view caseName) {
    _sdk.LogEvent(std_event::EarnCurrency, {{std_key::CurrencyName, currency},
                                            {std_key::Value, increasedAmount},
                                            {std_key::Source, source},
                                            {"Case", caseName}});
}

// The five ad steps are one event, Ads, told apart by State. The state texts do not follow one
// pattern, with Load_Complete beside LoadFail, so a filter has to match them exactly.
void AppAnalyticsHandler::AdsRequestEvent() { _sdk.LogEvent("Ads", {{"State", "Button_Hit"}}); }

void AppAnalyticsHandler::AdsLoadDoneEvent() { _sdk.LogEvent("Ads", {{"State", "Load_Complete"}}); }

void AppAnalyticsHandler::AdsLoadFailEvent() { _sdk.LogEvent("Ads", {{"State", "LoadFail"}}); }

void AppAnalyticsHandler::AdsShowCompleteEvent() { _sdk.LogEvent("Ads", {{"State", "ShowComplete"}}); }

void AppAnalyticsHandler::AdsShowFailEvent() { _sdk.LogEvent("Ads", {{"State", "ShowFail"}}); }

// Accepting an invitation and sending one both go out as Share. Accept stands where InviteEvent
// puts the medium, so a medium of that name could not be told from an acceptance.
void AppAnalyticsHandler::AcceptInviteEvent() { _sdk.LogEvent(std_event::Share, {{std_key::Method, "Accept"}}); }

void AppAnalyticsHandler::InviteEvent(std::string_view mediaName) {
    _sdk.LogEvent(std_event::Share, {{std_key::Method, mediaName}});
}

void AppAnalyticsHandler::RateEvent(std::string_view marketName) {
    _sdk.LogEvent("Rate", {{std_key::Method, marketName}});
}

void AppAnalyticsHandler::ButtonPressEvent(std::string_view buttonName) {
    _sdk.LogEvent("ButtonPress", {{"Button_Name", buttonName}});
}

void AppAnalyticsHandler::OpenPopupEvent(std::string_view popupName) {
    _sdk.LogEvent("PopupOpen", {{"Popup_Name", popupName}});
}

void AppAnalyticsHandler::ContanctSupport() { _sdk.LogEvent("ContanctSupport", {}); }

// First of the numbered purchase steps. The number in the event name keeps the steps in order when
// sorted: 01 open, 02 click, 03 try, 04 start, 05 failure, 07 finish. This handler sends no step
// 06.
void AppAnalyticsHandler::ShopPageVisit(std::string_view shopName, std::string_view vendor) {
    _sdk.LogEvent("Purchase_01_ShopOpen", {{"shopName", shopName}, {"vendor", vendor}});
}

// The attribution handler uses the same event names for the click and its failure. A spelling
// changed in one place would separate the two services' figures and start a new event beside the
// old one.
void AppAnalyticsHandler::SendShopItemClick(std::string_view shopName, std::string_view vendorName,
                                            bool isPlayerAuthenticted, std::string_view groupId) {
    _sdk.LogEvent("Purchase_02_Intract", ShopItem(shopName, vendorName, isPlayerAuthenticted, groupId));
}

void AppAnalyticsHandler::SendShopItemClickFailed(std::string_view shopName, std::string_view vendorName,
                                                  bool isPlayerAuthenticted, std::string_view groupId) {
    _sdk.LogEvent("Purchase_02_IntractFail", ShopItem(shopName, vendorName, isPlayerAuthenticted, groupId));
}

// Price and item name arrive but are not reported. The package entry holds the item id at this
// step, while steps 04, 05 and 07 put the package name under the same key.
void AppAnalyticsHandler::SendTryToPurchase(std::string_view itemId, std::string_view vendorName,
                                            std::string_view shopName, std::string_view groupId, double,
                                            std::string_view) {
    _sdk.LogEvent("Purchase_03_TryToPurchase",
                  {{"shopName", shopName}, {"vendor", vendorName}, {"package", itemId}, {"groupId", groupId}});
}

// The price and the package id are left out; the amount reaches this service through
// BusinessEvent.
void AppAnalyticsHandler::PurchaseStartEvent(std::string_view packageName, std::string_view shopName,
                                             std::string_view vendor, double, std::string_view) {
    _sdk.LogEvent("Purchase_04_Purchsing", {{"shopName", shopName}, {"vendor", vendor}, {"package", packageName}});
}

void AppAnalyticsHandler::PurchaseDoneEvent(std::string_view packageName, std::string_view shopName,
                                            std::string_view vendor) {
    _sdk.LogEvent("Purchase_07_Finished", {{"shopName", shopName}, {"vendor", vendor}, {"package", packageName}});
}

// The vendor is sent twice, by itself and in front of the reason, so that the fail value can be
// read alone: vendor ShopA with reason Cancelled gives ShopA:Cancelled. The elapsed time is
// dropped here, whereas the attribution handler reports it.
void AppAnalyticsHandler::PurchaseFailEvent(std::string_view packageName, std::string_view failReason,
                                            std::string_view shopName, std::string_view vendor, float) {
    _sdk.LogEvent("Purchase_05_PurchsePassFail", {{"shopName", shopName},
                                                  {"vendor", vendor},
                                                  {"package", packageName},
                                                  {"fail", fmt::format("{}:{}", vendor, failReason)}});
}

// Reports the money side of a purchase with the predefined Purchase event. The price fills both
// Value and Price, so 2.99 appears twice, and the package name fills both ItemName and
// ItemCategory2. The currency is the constant kReportedCurrency, and no conversion happens here,
// so callers must pass the price in that currency. Shop name and vendor are ignored.
void AppAnalyticsHandler::BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                                        std::string_view, std::string_view) {
    _sdk.LogEvent(std_event::Purchase, {{std_key::ItemId, packageId},
                                        {std_key::ItemName, packageName},
                                        {std_key::Value, price},
                                        {std_key::Currency, kReportedCurrency},
                                        {std_key::ItemCategory, "In App Purchase"},
                                        {std_key::ItemCategory2, packageName},
                                        {std_key::Price, price}});
}

void AppAnalyticsHandler::PackageClicked(std::string_view commonParameters, const Product& product,
                                         std::string_view gateway, std::string_view triggerSource) {
    _sdk.LogEvent("PackageClicked", Package(commonParameters, product, gateway, triggerSource));
}

// Uses the same list as PackageClicked, so clicks and successes can be matched by package, gateway
// and trigger source.
void AppAnalyticsHandler::PackagePurchaseSuccess(std::string_view commonParameters, const Product& product,
                                                 std::string_view gateway, std::string_view triggerSource) {
    _sdk.LogEvent("PackagePurchaseSuccess", Package(commonParameters, product, gateway, triggerSource));
}

void AppAnalyticsHandler::PackagePurchaseFail(std::string_view commonParameters, const Product& product,
                                              std::string_view gateway, std::string_view failReason,
                                              std::string_view triggerSource) {
    AnalyticsParameters parameters = Package(commonParameters, product, gateway, triggerSource);
    // Inserts in front of the last entry, which gives the order CommonParameters, PackageName,
    // PackageID, Gateway, FailReason, TriggerSource. Counting back from the end needs a list that
    // is not empty, and Package returns five entries.
    parameters.emplace(parameters.end() - 1, "FailReason", failReason);
    _sdk.LogEvent("PackagePurchaseFail", parameters);
}

void AppAnalyticsHandler::KB_ButtonClick(std::string_view commonParameters, bool isFull, int bankCoins,
                                         std::string_view daysToExpire) {
    _sdk.LogEvent("KB_ButtonClick", Bank(commonParameters, isFull, bankCoins, daysToExpire));
}

void AppAnalyticsHandler::KB_PopUpVisit(std::string_view commonParameters, bool isFull, int bankCoins,
                                        std::string_view daysToExpire) {
    _sdk.LogEvent("KB_PopUpVisit", Bank(commonParameters, isFull, bankCoins, daysToExpire));
}

void AppAnalyticsHandler::KB_TutorialClick(std::string_view commonParameters, bool isFull, int bankCoins,
                                           std::string_view daysToExpire) {
    _sdk.LogEvent("KB_TutorialClick", Bank(commonParameters, isFull, bankCoins, daysToExpire));
}

void AppAnalyticsHandler::KB_CloseButtonClick(std::string_view commonParameters, bool isFull, int bankCoins,
                                              std::string_view daysToExpire) {
    _sdk.LogEvent("KB_CloseButtonClick", Bank(commonParameters, isFull, bankCoins, daysToExpire));
}

// The isFull flag is reported as the caller gives it; the method does not work it out from the
// coin count.
void AppAnalyticsHandler::KB_Fill(std::string_view commonParameters, bool isFull, int bankCoins,
                                  std::string_view daysToExpire) {
    _sdk.LogEvent("KB_Fill", Bank(commonParameters, isFull, bankCoins, daysToExpire));
}

void AppAnalyticsHandler::KB_PurchaseClick(std::string_view commonParameters, bool isFull, int bankCoins,
                                           std::string_view daysToExpire) {
    _sdk.LogEvent("KB_PurchaseClick", Bank(commonParameters, isFull, bankCoins, daysToExpire));
}

void AppAnalyticsHandler::KB_PurchaseFailed(std::string_view commonParameters, bool isFull, int bankCoins,
                                            std::string_view daysToExpire, std::string_view failReason) {
    AnalyticsParameters parameters = Bank(commonParameters, isFull, bankCoins, daysToExpire);
    // Goes at the very end, after DaysToExpire, unlike the package failure, where the reason sits
    // before the last entry.
    parameters.emplace_back("FailReason", failReason);
    _sdk.LogEvent("KB_PurchaseFailed", parameters);
}

// Builds its own list because it gets neither the full flag nor the coin count. Bank would need
// values for both, and made-up ones would look like real data.
void AppAnalyticsHandler::KB_PurchaseSuccess(std::string_view commonParameters, std::string_view daysToExpire) {
    _sdk.LogEvent("KB_PurchaseSuccess", {{"CommonParameters", commonParameters}, {"DaysToExpire", daysToExpire}});
}

// Has the same four entries as TH_ContinueButton, so a key changed in one of the two has to be
// changed in the other by hand.
void AppAnalyticsHandler::TH_PopUpClicked(std::string_view commonParameters, std::string_view status, int compassCount,
                                          std::string_view timeLeft) {
    _sdk.LogEvent("TH_PopUpClicked", {{"CommonParameters", commonParameters},
                                      {"TH_Status", status},
                                      {"CompassCount", compassCount},
                                      {"TimeLeft", timeLeft}});
}

void AppAnalyticsHandler::TH_ContinueButton(std::string_view commonParameters, std::string_view status,
                                            int compassCount, std::string_view timeLeft) {
    _sdk.LogEvent("TH_ContinueButton", {{"CommonParameters", commonParameters},
                                        {"TH_Status", status},
                                        {"CompassCount", compassCount},
                                        {"TimeLeft", timeLeft}});
}

// Rewards sits between CompassCount and TimeLeft, so TimeLeft stays last as in the other two TH
// events.
void AppAnalyticsHandler::TH_ClaimButton(std::string_view commonParameters, std::string_view status, int compassCount,
                                         std::string_view rewards, std::string_view timeLeft) {
    _sdk.LogEvent("TH_ClaimButton", {{"CommonParameters", commonParameters},
                                     {"TH_Status", status},
                                     {"CompassCount", compassCount},
                                     {"Rewards", rewards},
                                     {"TimeLeft", timeLeft}});
}

// Of the four special-offer events this one alone carries TriggerSource. To learn what led to a
// later close or buy click, it has to be matched with this view.
void AppAnalyticsHandler::SendSpecialOfferPopupView(std::string_view commonParameters, std::string_view offerName,
                                                    std::string_view triggerSource) {
    _sdk.LogEvent(
        "SpecialOfferPopupView",
        {{"CommonParameters", commonParameters}, {"SpecialOfferName", offerName}, {"TriggerSource", triggerSource}});
}

// The event is named SpecialOfferPopupCloseClick, which differs from the method name; search the
// reports for the event name.
void AppAnalyticsHandler::SpecialOfferPopupViewClose(std::string_view commonParameters, std::string_view offerName) {
    _sdk.LogEvent("SpecialOfferPopupCloseClick",
                  {{"CommonParameters", commonParameters}, {"SpecialOfferName", offerName}});
}

void AppAnalyticsHandler::SpecialOfferPopupBuyClick(std::string_view commonParameters, std::string_view offerName) {
    _sdk.LogEvent("SpecialOfferPopupBuyClick",
                  {{"CommonParameters", commonParameters}, {"SpecialOfferName", offerName}});
}

void AppAnalyticsHandler::SpecialOfferMainSceneClick(std::string_view commonParameters, std::string_view offerName) {
    _sdk.LogEvent("SpecialOfferMainSceneClick",
                  {{"CommonParameters", commonParameters}, {"SpecialOfferName", offerName}});
}

// The three CR events carry the same two entries, and the status is reported under CRStatus, not
// under a plain Status key.
void AppAnalyticsHandler::CR_ViewCRScene(std::string_view commonParameters, std::string_view status) {
    _sdk.LogEvent("CR_ViewCRScene", {{"CommonParameters", commonParameters}, {"CRStatus", status}});
}

void AppAnalyticsHandler::CR_ContinueButton(std::string_view commonParameters, std::string_view status) {
    _sdk.LogEvent("CR_ContinueButton", {{"CommonParameters", commonParameters}, {"CRStatus", status}});
}

void AppAnalyticsHandler::CR_LostStreak(std::string_view commonParameters, std::string_view status) {
    _sdk.LogEvent("CR_LostStreak", {{"CommonParameters", commonParameters}, {"CRStatus", status}});
}

// Carries no position, since the method is not given one; ST_WinToJoinPopup sends the same two
// entries.
void AppAnalyticsHandler::ST_EnterNamePopUp(std::string_view commonParameters, std::string_view timeLeft) {
    _sdk.LogEvent("ST_EnterNamePopUp", {{"CommonParameters", commonParameters}, {"TimeLeft", timeLeft}});
}

// The position is passed as an int without a check, so whatever value the caller uses for no
// position would be reported as a real one.
void AppAnalyticsHandler::ST_PopUpClicked(std::string_view commonParameters, int positionInST,
                                          std::string_view timeLeft) {
    _sdk.LogEvent("ST_PopUpClicked",
                  {{"CommonParameters", commonParameters}, {"PositionInST", positionInST}, {"TimeLeft", timeLeft}});
}

void AppAnalyticsHandler::ST_WinToJoinPopup(std::string_view commonParameters, std::string_view timeLeft) {
    _sdk.LogEvent("ST_WinToJoinPopup", {{"CommonParameters", commonParameters}, {"TimeLeft", timeLeft}});
}

void AppAnalyticsHandler::ST_ViewSTScene(std::string_view commonParameters, int positionInST,
                                         std::string_view timeLeft) {
    _sdk.LogEvent("ST_ViewSTScene",
                  {{"CommonParameters", commonParameters}, {"PositionInST", positionInST}, {"TimeLeft", timeLeft}});
}

// The results event has a position but no TimeLeft, unlike ST_PopUpClicked and ST_ViewSTScene.
void AppAnalyticsHandler::ST_ViewSTResults(std::string_view commonParameters, int positionInST) {
    _sdk.LogEvent("ST_ViewSTResults", {{"CommonParameters", commonParameters}, {"PositionInST", positionInST}});
}

}  // namespace yumbo
