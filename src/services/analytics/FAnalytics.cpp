/*
 * Fans gameplay, shop and live-event calls out to a list of analytics handlers. Construction fills
 * the list with three handlers and publishes the object in the service locator; Initialization
 * then fetches the player profile, adds a fourth handler and starts them all. The public report
 * methods are thin: some drop blank, empty or null input, some put the player's JSON in front of
 * the arguments, and what passes goes to Report, which loops over the list. The handler list and
 * the profile are the state they share.
 */
#include "services/analytics/FAnalytics.h"

#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "services/analytics/CommonParameters.h"
#include "services/analytics/handlers/AppAnalyticsHandler.h"
#include "services/analytics/handlers/AttributionAnalyticsHandler.h"
#include "services/analytics/handlers/EngineAnalyticsHandler.h"
#include "services/analytics/handlers/SocialEventsAnalyticsHandler.h"

namespace yumbo {
namespace {

// The search returns npos when it finds no character outside the whitespace set, so empty text
// counts as blank too. For example " \t" is blank, while " a" finds index 1 and is not.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

}  // namespace

// The SDK bundle is passed by value but holds references, so _appAnalyticsSdk binds to the outside
// service itself and stays valid after the parameter is gone. The order of the push_back calls is
// the order in which handlers later receive Init and each report.
FAnalytics::FAnalytics(AnalyticsSdks sdks, std::string attributionDevKey) : _appAnalyticsSdk(sdks.appAnalytics) {
    _analyticsHandlers.push_back({AnalyticsType::Engine, std::make_unique<EngineAnalyticsHandler>(sdks.engine)});
    // The key is handed over with a move, so attributionDevKey must not be read after this
    // statement.
    _analyticsHandlers.push_back({AnalyticsType::Attribution, std::make_unique<AttributionAnalyticsHandler>(
                                                                  sdks.attribution, std::move(attributionDevKey))});
    _analyticsHandlers.push_back(
        {AnalyticsType::SocialEvents, std::make_unique<SocialEventsAnalyticsHandler>(sdks.socialNetwork)});
    // Done last, when the first three handlers are in the list. From here on code that resolves
    // IFAnalytics can reach this object, even before Initialization has run.
    CServiceLocator::Register<IFAnalytics>(this);
}

// None of the services delivers push messages, so the callback is never run.
void FAnalytics::Initialization(std::string_view marketId, Callback<PushMessage>) {
    // Resolved here and not in the constructor, so the profile has to be registered by the time of
    // this call, not before construction. Reports that carry player facts use defaults until then.
    _playerProfile = CServiceLocator::Resolve<IPlayerProfile>();
    // Appended before the loop below so that this handler gets its Init as well. It stands at the
    // end of the list and so receives each report after the other three. A second call would
    // append another one.
    _analyticsHandlers.push_back(
        {AnalyticsType::AppAnalytics, std::make_unique<AppAnalyticsHandler>(_appAnalyticsSdk)});
    // Init goes to every entry without asking IsReady, because readiness is a condition for
    // reports and not for starting.
    for (const Entry& entry : _analyticsHandlers) {
        entry.handler->Init(marketId);
    }
}

// Built anew on each call, so the text shows the profile as it is at the time of the report.
// Without a profile a default record is serialized: empty ids, zero numbers and HasTeam false. The
// JSON therefore keeps its shape and callers need no null check.
std::string FAnalytics::GetCommonParameters() const {
    return (_playerProfile ? CommonParameters::Of(*_playerProfile) : CommonParameters{}).Serialize();
}

// Takes a pointer to a member of IAnalyticsHandler and calls it on each ready handler; the call is
// virtual, so a handler's override runs. The arguments must fit that member's parameters or the
// call does not compile. They are passed on by const reference and not moved, since several
// handlers read the same values. With LevelCompleteEvent(12, 3) and one handler not ready, the
// others get 12 and 3 and that one is skipped.
template <class Operation, class... Args>
void FAnalytics::Report(Operation operation, const Args&... args) {
    for (const Entry& entry : _analyticsHandlers) {
        // Asked again for every report, so a handler that becomes ready later joins in from the
        // next report on.
        if (entry.handler->IsReady()) {
            (entry.handler.get()->*operation)(args...);
        }
    }
}

void FAnalytics::SendNewUser() { Report(&IAnalyticsHandler::SendNewUser); }

// A blank id is dropped before any handler sees it, so this call cannot be used to clear an id set
// earlier.
void FAnalytics::SetUserId(std::string_view userId) {
    if (!IsBlank(userId)) {
        Report(&IAnalyticsHandler::SetUserId, userId);
    }
}

// Unlike the user id and the group tag, the vendor is not filtered: empty text reaches the
// handlers.
void FAnalytics::SetVendor(std::string_view vendor) { Report(&IAnalyticsHandler::SetVendor, vendor); }

// Same filter as for the user id: a tag of nothing but whitespace is not reported.
void FAnalytics::SetGroupTag(std::string_view tag) {
    if (!IsBlank(tag)) {
        Report(&IAnalyticsHandler::SetGroupTag, tag);
    }
}

void FAnalytics::LoginEvent() { Report(&IAnalyticsHandler::LoginEvent); }

void FAnalytics::RegisterCompleteEvent(std::string_view registrationMethod) {
    Report(&IAnalyticsHandler::RegisterCompleteEvent, registrationMethod);
}

// Tests for empty text and not for blank text, so an identifier of spaces is still reported. An
// empty one means no report at all.
void FAnalytics::AppStartViaNotification(std::string_view notificationIdentifier) {
    if (!notificationIdentifier.empty()) {
        Report(&IAnalyticsHandler::AppStartViaNotification, notificationIdentifier);
    }
}

// Both values are passed on, true as well as false, so handlers have to look at the flag.
void FAnalytics::OnApplicationPause(bool pauseStatus) { Report(&IAnalyticsHandler::OnApplicationPause, pauseStatus); }

void FAnalytics::LevelStartEvent(int levelNumber) { Report(&IAnalyticsHandler::LevelStartEvent, levelNumber); }

void FAnalytics::LevelCompleteEvent(int levelNumber, int stars) {
    Report(&IAnalyticsHandler::LevelCompleteEvent, levelNumber, stars);
}

void FAnalytics::LevelFailEvent(int levelNumber) { Report(&IAnalyticsHandler::LevelFailEvent, levelNumber); }

void FAnalytics::LevelRetryEvent(int levelNumber) { Report(&IAnalyticsHandler::LevelRetryEvent, levelNumber); }

void FAnalytics::EpisodePassEvent(int passedEpisodeNumber) {
    Report(&IAnalyticsHandler::EpisodePassEvent, passedEpisodeNumber);
}

void FAnalytics::ReachtoLeagueEvent(int firstLevelNumber) {
    Report(&IAnalyticsHandler::ReachtoLeagueEvent, firstLevelNumber);
}

void FAnalytics::BoostUseEvent(std::string_view boostName, int levelNumber) {
    Report(&IAnalyticsHandler::BoostUseEvent, boostName, levelNumber);
}

void FAnalytics::PowerupBuyEvent(std::string_view powerupName, int levelNumber) {
    Report(&IAnalyticsHandler::PowerupBuyEvent, powerupName, levelNumber);
}

void FAnalytics::PowerupUseEvent(std::string_view powerupName, int levelNumber) {
    Report(&IAnalyticsHandler::PowerupUseEvent, powerupName, levelNumber);
}

// Both parameters have the same type, so the compiler does not notice a swap. Keep the tutorial
// name first here and in the handler interface.
void FAnalytics::TutorialStartEvent(std::string_view tutorialName, std::string_view stepName) {
    Report(&IAnalyticsHandler::TutorialStartEvent, tutorialName, stepName);
}

void FAnalytics::TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) {
    Report(&IAnalyticsHandler::TutorialCompleteEvent, tutorialName, stepName);
}

// The direction lies in the method and not in the sign: a loss of 100 is passed as 100, not as
// -100. The amount is not checked or converted here.
void FAnalytics::CurrencyDecreaseEvent(std::string_view currency, int decreasedAmount, std::string_view source,
                                       std::string_view caseName) {
    Report(&IAnalyticsHandler::CurrencyDecreaseEvent, currency, decreasedAmount, source, caseName);
}

void FAnalytics::CurrencyIncreaseEvent(std::string_view currency, int increasedAmount, std::string_view source,
                                       std::string_view caseName) {
    Report(&IAnalyticsHandler::CurrencyIncreaseEvent, currency, increasedAmount, source, caseName);
}

void FAnalytics::AdsRequestEvent() { Report(&IAnalyticsHandler::AdsRequestEvent); }

void FAnalytics::AdsLoadDoneEvent() { Report(&IAnalyticsHandler::AdsLoadDoneEvent); }

void FAnalytics::AdsLoadFailEvent() { Report(&IAnalyticsHandler::AdsLoadFailEvent); }

void FAnalytics::AdsShowCompleteEvent() { Report(&IAnalyticsHandler::AdsShowCompleteEvent); }

void FAnalytics::AdsShowFailEvent() { Report(&IAnalyticsHandler::AdsShowFailEvent); }

void FAnalytics::AcceptInviteEvent() { Report(&IAnalyticsHandler::AcceptInviteEvent); }

void FAnalytics::InviteEvent(std::string_view mediaName) { Report(&IAnalyticsHandler::InviteEvent, mediaName); }

void FAnalytics::RateEvent(std::string_view marketName) { Report(&IAnalyticsHandler::RateEvent, marketName); }

void FAnalytics::ButtonPressEvent(std::string_view buttonName) {
    Report(&IAnalyticsHandler::ButtonPressEvent, buttonName);
}

void FAnalytics::OpenPopupEvent(std::string_view popupName) { Report(&IAnalyticsHandler::OpenPopupEvent, popupName); }

void FAnalytics::ContanctSupport() { Report(&IAnalyticsHandler::ContanctSupport); }

// The shop name comes before the vendor, both as plain text views. The order must match the
// handler's parameters, because a swap would still compile.
void FAnalytics::ShopPageVisit(std::string_view shopName, std::string_view vendor) {
    Report(&IAnalyticsHandler::ShopPageVisit, shopName, vendor);
}

// The handler member behind this call has another name, SendShopItemClick; the arguments keep
// their order.
void FAnalytics::ShopItemClick(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                               std::string_view groupId) {
    Report(&IAnalyticsHandler::SendShopItemClick, shopName, vendorName, isPlayerAuthenticted, groupId);
}

void FAnalytics::ShopItemClickFailed(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                                     std::string_view groupId) {
    Report(&IAnalyticsHandler::SendShopItemClickFailed, shopName, vendorName, isPlayerAuthenticted, groupId);
}

// Goes to SendTryToPurchase. The four text arguments before the price are interchangeable to the
// compiler, so check their order against the interface when changing either side.
void FAnalytics::TryToPurchase(std::string_view itemId, std::string_view vendorName, std::string_view shopName,
                               std::string_view groupId, double price, std::string_view itemName) {
    Report(&IAnalyticsHandler::SendTryToPurchase, itemId, vendorName, shopName, groupId, price, itemName);
}

// The price stands between the vendor and the package id, while BusinessEvent takes it first.
void FAnalytics::PurchaseStartEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor,
                                    double price, std::string_view packageId) {
    Report(&IAnalyticsHandler::PurchaseStartEvent, packageName, shopName, vendor, price, packageId);
}

void FAnalytics::PurchaseDoneEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor) {
    Report(&IAnalyticsHandler::PurchaseDoneEvent, packageName, shopName, vendor);
}

// The fail reason comes second, ahead of the shop name. deltaTime is handed on as given, with no
// unit conversion.
void FAnalytics::PurchaseFailEvent(std::string_view packageName, std::string_view failReason, std::string_view shopName,
                                   std::string_view vendor, float deltaTime) {
    Report(&IAnalyticsHandler::PurchaseFailEvent, packageName, failReason, shopName, vendor, deltaTime);
}

// Separate from PurchaseDoneEvent, which carries no price. Neither method calls the other, so a
// caller that wants both reports has to make both calls.
void FAnalytics::BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                               std::string_view shopName, std::string_view vendor) {
    Report(&IAnalyticsHandler::BusinessEvent, price, packageName, packageId, shopName, vendor);
}

// A null product drops the report for all handlers. Past this check it is passed as a reference,
// so handlers need no null test of their own.
void FAnalytics::PackageClicked(const Product* product, std::string_view gateway, std::string_view triggerSource) {
    if (product) {
        // The JSON string is a temporary that lives until Report returns. Each handler gets a view
        // into it, which is valid during its call but not afterwards.
        Report(&IAnalyticsHandler::PackageClicked, GetCommonParameters(), *product, gateway, triggerSource);
    }
}

// Same null rule as PackageClicked: without a product nothing is sent, although the purchase may
// have succeeded.
void FAnalytics::PackagePurchaseSuccess(const Product* product, std::string_view gateway,
                                        std::string_view triggerSource) {
    if (product) {
        Report(&IAnalyticsHandler::PackagePurchaseSuccess, GetCommonParameters(), *product, gateway, triggerSource);
    }
}

// The fail reason sits between the gateway and the trigger source here, unlike PurchaseFailEvent,
// where it follows the package name.
void FAnalytics::PackagePurchaseFail(const Product* product, std::string_view gateway, std::string_view failReason,
                                     std::string_view triggerSource) {
    if (product) {
        Report(&IAnalyticsHandler::PackagePurchaseFail, GetCommonParameters(), *product, gateway, failReason,
               triggerSource);
    }
}

// The player's JSON is built before the loop over the handlers starts, so its cost arises once per
// report, even if no handler is ready. The KB_ methods below that share this signature differ in
// the handler member they name.
void FAnalytics::KB_ButtonClick(bool isFull, int bankCoins, std::string_view daysToExpire) {
    Report(&IAnalyticsHandler::KB_ButtonClick, GetCommonParameters(), isFull, bankCoins, daysToExpire);
}

void FAnalytics::KB_PopUpVisit(bool isFull, int bankCoins, std::string_view daysToExpire) {
    Report(&IAnalyticsHandler::KB_PopUpVisit, GetCommonParameters(), isFull, bankCoins, daysToExpire);
}

void FAnalytics::KB_TutorialClick(bool isFull, int bankCoins, std::string_view daysToExpire) {
    Report(&IAnalyticsHandler::KB_TutorialClick, GetCommonParameters(), isFull, bankCoins, daysToExpire);
}

void FAnalytics::KB_CloseButtonClick(bool isFull, int bankCoins, std::string_view daysToExpire) {
    Report(&IAnalyticsHandler::KB_CloseButtonClick, GetCommonParameters(), isFull, bankCoins, daysToExpire);
}

void FAnalytics::KB_Fill(bool isFull, int bankCoins, std::string_view daysToExpire) {
    Report(&IAnalyticsHandler::KB_Fill, GetCommonParameters(), isFull, bankCoins, daysToExpire);
}

void FAnalytics::KB_PurchaseClick(bool isFull, int bankCoins, std::string_view daysToExpire) {
    Report(&IAnalyticsHandler::KB_PurchaseClick, GetCommonParameters(), isFull, bankCoins, daysToExpire);
}

// Takes the arguments of the other KB_ reports and adds the reason at the end.
void FAnalytics::KB_PurchaseFailed(bool isFull, int bankCoins, std::string_view daysToExpire,
                                   std::string_view failReason) {
    Report(&IAnalyticsHandler::KB_PurchaseFailed, GetCommonParameters(), isFull, bankCoins, daysToExpire, failReason);
}

// Carries neither the full flag nor the coin count, so a handler cannot read them from this
// report.
void FAnalytics::KB_PurchaseSuccess(std::string_view daysToExpire) {
    Report(&IAnalyticsHandler::KB_PurchaseSuccess, GetCommonParameters(), daysToExpire);
}

// The status is free text and the count a plain number; both go on without a check, even when the
// status is empty.
void FAnalytics::TH_PopUpClicked(std::string_view status, int compassCount, std::string_view timeLeft) {
    Report(&IAnalyticsHandler::TH_PopUpClicked, GetCommonParameters(), status, compassCount, timeLeft);
}

void FAnalytics::TH_ContinueButton(std::string_view status, int compassCount, std::string_view timeLeft) {
    Report(&IAnalyticsHandler::TH_ContinueButton, GetCommonParameters(), status, compassCount, timeLeft);
}

// The rewards text goes in before the time left and not at the end. Two neighbouring text views
// are easy to swap without a compiler error.
void FAnalytics::TH_ClaimButton(std::string_view status, int compassCount, std::string_view rewards,
                                std::string_view timeLeft) {
    Report(&IAnalyticsHandler::TH_ClaimButton, GetCommonParameters(), status, compassCount, rewards, timeLeft);
}

// An offer without a name is not reported; this holds for the four special-offer methods. The
// trigger source is not tested and may be empty.
void FAnalytics::SendSpecialOfferPopupView(std::string_view offerName, std::string_view triggerSource) {
    if (!offerName.empty()) {
        Report(&IAnalyticsHandler::SendSpecialOfferPopupView, GetCommonParameters(), offerName, triggerSource);
    }
}

void FAnalytics::SpecialOfferPopupViewClose(std::string_view offerName) {
    if (!offerName.empty()) {
        Report(&IAnalyticsHandler::SpecialOfferPopupViewClose, GetCommonParameters(), offerName);
    }
}

void FAnalytics::SpecialOfferPopupBuyClick(std::string_view offerName) {
    if (!offerName.empty()) {
        Report(&IAnalyticsHandler::SpecialOfferPopupBuyClick, GetCommonParameters(), offerName);
    }
}

void FAnalytics::SpecialOfferMainSceneClick(std::string_view offerName) {
    if (!offerName.empty()) {
        Report(&IAnalyticsHandler::SpecialOfferMainSceneClick, GetCommonParameters(), offerName);
    }
}

// The three CR_ reports have the same shape: the player's JSON and a status text, with no filter
// on the status.
void FAnalytics::CR_ViewCRScene(std::string_view status) {
    Report(&IAnalyticsHandler::CR_ViewCRScene, GetCommonParameters(), status);
}

void FAnalytics::CR_ContinueButton(std::string_view status) {
    Report(&IAnalyticsHandler::CR_ContinueButton, GetCommonParameters(), status);
}

void FAnalytics::CR_LostStreak(std::string_view status) {
    Report(&IAnalyticsHandler::CR_LostStreak, GetCommonParameters(), status);
}

void FAnalytics::ST_EnterNamePopUp(std::string_view timeLeft) {
    Report(&IAnalyticsHandler::ST_EnterNamePopUp, GetCommonParameters(), timeLeft);
}

// The position is passed as it comes, with no range check, so zero or a negative value would reach
// the handlers too.
void FAnalytics::ST_PopUpClicked(int positionInST, std::string_view timeLeft) {
    Report(&IAnalyticsHandler::ST_PopUpClicked, GetCommonParameters(), positionInST, timeLeft);
}

void FAnalytics::ST_WinToJoinPopup(std::string_view timeLeft) {
    Report(&IAnalyticsHandler::ST_WinToJoinPopup, GetCommonParameters(), timeLeft);
}

void FAnalytics::ST_ViewSTScene(int positionInST, std::string_view timeLeft) {
    Report(&IAnalyticsHandler::ST_ViewSTScene, GetCommonParameters(), positionInST, timeLeft);
}

// Has no time-left argument, unlike the other ST_ reports.
void FAnalytics::ST_ViewSTResults(int positionInST) {
    Report(&IAnalyticsHandler::ST_ViewSTResults, GetCommonParameters(), positionInST);
}

}  // namespace yumbo
