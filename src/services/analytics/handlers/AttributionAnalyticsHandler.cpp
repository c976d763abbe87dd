/*
 * Reports game events to the attribution SDK. Init starts the SDK and notes in _isReady whether
 * that worked; the event methods do not check the flag themselves. Events pass through Send, or
 * through SendWithGroup, which adds the test group last remembered by SetGroupTag, so the tag
 * should be set before the events that are to carry it. Happenings that match one of the SDK's
 * predefined events use its name and keys and go without the group, while most of the custom
 * events include it.
 */
#include "services/analytics/handlers/AttributionAnalyticsHandler.h"

#include "engine/core/Log.h"
#include "services/analytics/handlers/ReportText.h"
#include "services/sdk/Predefined.h"

namespace yumbo {
namespace {

// Shared by the click and the view event, so both report the same ad type.
constexpr std::string_view kRewardedAd = "RewardedAd";

// Turns numbers into text, since this handler sends counts and prices as strings: 12 becomes 12 in
// text form and 2.99 becomes 2.99. The auto parameter lets one function serve int, float and
// double without a cast that could lose digits.
std::string Text(auto number) { return fmt::format("{}", number); }

}  // namespace

// The market id is not used. A failed start is logged and does not reach the caller, who has to
// look at the ready flag; calling Init again goes through the whole start once more.
void AttributionAnalyticsHandler::Init(std::string_view) {
    // Raised before the SDK calls, so it is already true while they run; the catch block takes it
    // back if one of them throws.
    _isReady = true;
    try {
        _sdk.SetIsDebug(false);
        _sdk.Init(_devKey, "");
        _sdk.Start();
    } catch (const std::exception& error) {
        _isReady = false;
        Log::Error("The attribution service did not start: {}", error.what());
    }
}

void AttributionAnalyticsHandler::Send(std::string_view name, AnalyticsParameters values) {
    _sdk.SendEvent(name, std::move(values));
}

// Takes the list by value, so adding to it leaves the caller's copy alone, and moves it on to
// Send. The group becomes the last entry.
void AttributionAnalyticsHandler::SendWithGroup(std::string_view name, AnalyticsParameters values) {
    values.emplace_back("group", _group);
    Send(name, std::move(values));
}

void AttributionAnalyticsHandler::SendNewUser() { Send("NewUser", {}); }

void AttributionAnalyticsHandler::SetVendor(std::string_view vendor) { Send("Vendor", {{"vendor", vendor}}); }

void AttributionAnalyticsHandler::SetGroupTag(std::string_view tag) {
    // Must come before the send, because SendWithGroup reads _group: tag B then gives the event
    // group = B, not the previous tag. The empty list means that the group is the event's one
    // parameter.
    _group = tag;
    SendWithGroup("ABTestTag", {});
}

// Passes nullopt, meaning no parameter list, straight to the SDK. Send takes a list by value and
// so would hand over an empty one instead.
void AttributionAnalyticsHandler::LoginEvent() { _sdk.SendEvent(std_event::Login, std::nullopt); }

void AttributionAnalyticsHandler::RegisterCompleteEvent(std::string_view registrationMethod) {
    Send(std_event::CompleteRegistration, {{std_key::RegistrationMethod, registrationMethod}});
}

// The notification's identifier is dropped; the event tells just that a notification opened the
// game.
void AttributionAnalyticsHandler::AppStartViaNotification(std::string_view) {
    Log::Info("The game was started from a notification");
    _sdk.SendEvent(std_event::OpenedFromPush, std::nullopt);
}

void AttributionAnalyticsHandler::LevelStartEvent(int levelNumber) {
    SendWithGroup("LevelStart", {{"level", ReportedLevel(levelNumber)}});
}

// A win is the predefined LevelAchieved event, with the plain level number as text and no group:
// level 12 with 3 stars sends 12 and 3. Start, fail and retry are custom events that use
// ReportedLevel instead.
void AttributionAnalyticsHandler::LevelCompleteEvent(int levelNumber, int stars) {
    Send(std_event::LevelAchieved, {{std_key::Level, Text(levelNumber)}, {std_key::Score, Text(stars)}});
}

void AttributionAnalyticsHandler::LevelFailEvent(int levelNumber) {
    SendWithGroup("LevelFail", {{"level", ReportedLevel(levelNumber)}});
}

void AttributionAnalyticsHandler::LevelRetryEvent(int levelNumber) {
    SendWithGroup("LevelRetry", {{"level", ReportedLevel(levelNumber)}});
}

// The number is joined to a fixed word, so episode 3 is sent as Episode3.
void AttributionAnalyticsHandler::EpisodePassEvent(int passedEpisodeNumber) {
    SendWithGroup("EpisodeComplete", {{"episode", "Episode" + Text(passedEpisodeNumber)}});
}

void AttributionAnalyticsHandler::ReachtoLeagueEvent(int firstLevelNumber) {
    SendWithGroup("LeagueReach", {{"first_level", ReportedLevel(firstLevelNumber)}});
}

// Boost and power-up events carry the plain level number as text, not the ReportedLevel form used
// by LevelStart.
void AttributionAnalyticsHandler::BoostUseEvent(std::string_view boostName, int levelNumber) {
    SendWithGroup("BoostUse", {{"boost", boostName}, {"level", Text(levelNumber)}});
}

void AttributionAnalyticsHandler::PowerupBuyEvent(std::string_view powerupName, int levelNumber) {
    SendWithGroup("PowerupBuy", {{"powerup", powerupName}, {"level", Text(levelNumber)}});
}

void AttributionAnalyticsHandler::PowerupUseEvent(std::string_view powerupName, int levelNumber) {
    SendWithGroup("PowerupUse", {{"powerup", powerupName}, {"level", Text(levelNumber)}});
}

// The tutorial's name serves as the event name too, so each tutorial shows up as an event of its
// own.
void AttributionAnalyticsHandler::TutorialStartEvent(std::string_view tutorialName, std::string_view stepName) {
    SendWithGroup(tutorialName, {{"state", "start"}, {"tutorialName", tutorialName}, {"stepName", stepName}});
}

// The step name goes to the local log alone; the event carries the tutorial's name as its content.
void AttributionAnalyticsHandler::TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) {
    Log::Info("Tutorial Completed: tutorialName: {} / stepName: {}", tutorialName, stepName);
    Send(std_event::TutorialComplete,
         {{std_key::Success, "true"}, {std_key::TutorialId, ""}, {std_key::Content, tutorialName}});
}

// A request counts as the predefined ad click and a finished show as the predefined ad view. The
// loading results and a failed show have no such match here and go out as Ads with a state.
void AttributionAnalyticsHandler::AdsRequestEvent() { Send(std_event::AdClick, {{std_key::AdType, kRewardedAd}}); }

void AttributionAnalyticsHandler::AdsLoadDoneEvent() { SendWithGroup("Ads", {{"state", "RequestComplete"}}); }

void AttributionAnalyticsHandler::AdsLoadFailEvent() { SendWithGroup("Ads", {{"state", "RequestFail"}}); }

void AttributionAnalyticsHandler::AdsShowCompleteEvent() { Send(std_event::AdView, {{std_key::AdType, kRewardedAd}}); }

void AttributionAnalyticsHandler::AdsShowFailEvent() { SendWithGroup("Ads", {{"state", "ShowFail"}}); }

void AttributionAnalyticsHandler::AcceptInviteEvent() { SendWithGroup("Social", {{"invite", "Accept"}}); }

// The medium is wrapped in a description, so a medium called Mail is sent as MediaName: Mail.
void AttributionAnalyticsHandler::InviteEvent(std::string_view mediaName) {
    Send(std_event::Invite, {{std_key::Description, fmt::format("MediaName: {}", mediaName)}});
}

void AttributionAnalyticsHandler::RateEvent(std::string_view marketName) {
    SendWithGroup("Rate", {{"market", marketName}});
}

void AttributionAnalyticsHandler::ButtonPressEvent(std::string_view buttonName) {
    SendWithGroup("ButtonPress", {{"button", buttonName}});
}

void AttributionAnalyticsHandler::OpenPopupEvent(std::string_view popupName) {
    SendWithGroup("OpenPopup", {{"popup", popupName}});
}

void AttributionAnalyticsHandler::ContanctSupport() { Send("Support", {}); }

void AttributionAnalyticsHandler::ShopPageVisit(std::string_view shopName, std::string_view vendor) {
    Send("Purchase_01_ShopOpen", {{"vendor", vendor}, {"shopName", shopName}});
}

// The groupId argument is ignored in favour of the remembered _group. The group is written into
// the list by hand because it stands before isAuthenticate, while SendWithGroup would put it last.
void AttributionAnalyticsHandler::SendShopItemClick(std::string_view shopName, std::string_view vendorName,
                                                    bool isPlayerAuthenticted, std::string_view) {
    Send("Purchase_02_Intract", {{"vendor", vendorName},
                                 {"shopName", shopName},
                                 {"group", _group},
                                 {"isAuthenticate", YesOrNo(isPlayerAuthenticted)}});
}

void AttributionAnalyticsHandler::SendShopItemClickFailed(std::string_view shopName, std::string_view vendorName,
                                                          bool isPlayerAuthenticted, std::string_view) {
    Send("Purchase_02_IntractFail", {{"vendor", vendorName},
                                     {"shopName", shopName},
                                     {"group", _group},
                                     {"isAuthenticate", YesOrNo(isPlayerAuthenticted)}});
}

// Maps the attempt to the predefined AddToCart event, which reports price and item name but drops
// vendor, shop and group id. The quantity is fixed at 1, so one call stands for one item.
void AttributionAnalyticsHandler::SendTryToPurchase(std::string_view itemId, std::string_view, std::string_view,
                                                    std::string_view, double price, std::string_view itemName) {
    Send(std_event::AddToCart, {{std_key::Price, Text(price)},
                                {std_key::ContentType, ""},
                                {std_key::ContentId, itemId},
                                {std_key::Content, itemName},
                                {std_key::Currency, kReportedCurrency},
                                {std_key::Quantity, "1"}});
}

// Id and name go to different keys, packageId to ContentId and packageName to Content;
// BusinessEvent does the same, so checkout and purchase can be matched by ContentId.
void AttributionAnalyticsHandler::PurchaseStartEvent(std::string_view packageName, std::string_view, std::string_view,
                                                     double price, std::string_view packageId) {
    Send(std_event::InitiatedCheckout, {{std_key::Price, Text(price)},
                                        {std_key::ContentType, ""},
                                        {std_key::ContentId, packageId},
                                        {std_key::Content, packageName},
                                        {std_key::Quantity, "1"},
                                        {std_key::PaymentInfoAvailable, ""},
                                        {std_key::Currency, kReportedCurrency}});
}

void AttributionAnalyticsHandler::PurchaseDoneEvent(std::string_view packageName, std::string_view shopName,
                                                    std::string_view vendor) {
    SendWithGroup("Purchase_07_Finished", {{"package", packageName}, {"vendor", vendor}, {"shopName", shopName}});
}

// Reports the reason without the vendor in front, unlike the app-analytics handler, and adds the
// elapsed time as text, 1.5 for instance. The group is listed by hand so that time stays last.
void AttributionAnalyticsHandler::PurchaseFailEvent(std::string_view packageName, std::string_view failReason,
                                                    std::string_view shopName, std::string_view vendor,
                                                    float deltaTime) {
    Send("Purchase_05_PurchsePassFail", {{"package", packageName},
                                         {"fail", failReason},
                                         {"vendor", vendor},
                                         {"shopName", shopName},
                                         {"group", _group},
                                         {"time", Text(deltaTime)}});
}

// The price is sent as Revenue, in the fixed kReportedCurrency and without conversion.
// PurchaseDoneEvent sends no price, so revenue is reported to this service here alone; calling
// this twice for one purchase would send the amount twice.
void AttributionAnalyticsHandler::BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                                                std::string_view, std::string_view) {
    Send(std_event::Purchase, {{std_key::Revenue, Text(price)},
                               {std_key::Currency, kReportedCurrency},
                               {std_key::Quantity, "1"},
                               {std_key::ContentId, packageId},
                               {std_key::Content, packageName},
                               {std_key::OrderId, ""},
                               {std_key::ReceiptId, ""}});
}

}  // namespace yumbo
