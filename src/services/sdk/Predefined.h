// The events and parameters that analytics services define themselves, named by their role. The adapter for a real
// service translates these to that service's own constants; every other name goes through as it is.
#pragma once

#include <string_view>

// Event names.
namespace yumbo::std_event {
// Gives event and parameter names as fixed texts, so that callers and adapters share one spelling.
// Each text is "std_" followed by the constant's name in lower case with underscores. The event
// names suit the name argument of the analytics interfaces, and the keys suit the name of an
// AnalyticsParameter. The views point at literals, which live as long as the program, so they can
// be kept without copying.
inline constexpr std::string_view AdClick = "std_ad_click";
inline constexpr std::string_view AdComplete = "std_ad_complete";
inline constexpr std::string_view AdOffer = "std_ad_offer";
inline constexpr std::string_view AdSkip = "std_ad_skip";
inline constexpr std::string_view AdStart = "std_ad_start";
inline constexpr std::string_view AdView = "std_ad_view";
inline constexpr std::string_view AddToCart = "std_add_to_cart";
inline constexpr std::string_view CompleteRegistration = "std_complete_registration";
inline constexpr std::string_view EarnCurrency = "std_earn_currency";
inline constexpr std::string_view InitiatedCheckout = "std_initiated_checkout";
inline constexpr std::string_view Invite = "std_invite";
// Four of the level events besides the start are close in name but have separate texts, so an
// adapter can tell them apart and a caller must pick one deliberately.
inline constexpr std::string_view LevelAchieved = "std_level_achieved";
inline constexpr std::string_view LevelComplete = "std_level_complete";
inline constexpr std::string_view LevelEnd = "std_level_end";
inline constexpr std::string_view LevelFail = "std_level_fail";
inline constexpr std::string_view LevelStart = "std_level_start";
inline constexpr std::string_view Login = "std_login";
// Distinct from PushClick below: the two texts differ, and neither stands in for the other.
inline constexpr std::string_view OpenedFromPush = "std_opened_from_push";
inline constexpr std::string_view Purchase = "std_purchase";
inline constexpr std::string_view PushClick = "std_push_click";
inline constexpr std::string_view ScreenVisit = "std_screen_visit";
inline constexpr std::string_view Share = "std_share";
inline constexpr std::string_view ShareAccept = "std_share_accept";
inline constexpr std::string_view SpendCurrency = "std_spend_currency";
inline constexpr std::string_view TutorialBegin = "std_tutorial_begin";
inline constexpr std::string_view TutorialComplete = "std_tutorial_complete";
}  // namespace yumbo::std_event

// Parameter names.
namespace yumbo::std_key {
// A key does not fix the type of its value; the caller's argument does. Level with 12 is stored as
// a whole number, while Level with "12" is stored as text.
inline constexpr std::string_view AdType = "std_ad_type";
inline constexpr std::string_view Content = "std_content";
inline constexpr std::string_view ContentId = "std_content_id";
inline constexpr std::string_view ContentType = "std_content_type";
// Currency and CurrencyName are separate keys, so a value filed under one is not found under the
// other.
inline constexpr std::string_view Currency = "std_currency";
inline constexpr std::string_view CurrencyName = "std_currency_name";
inline constexpr std::string_view Description = "std_description";
inline constexpr std::string_view ItemCategory = "std_item_category";
// The digit gets its own underscore in the text, which matters when matching the name by hand.
inline constexpr std::string_view ItemCategory2 = "std_item_category_2";
inline constexpr std::string_view ItemId = "std_item_id";
inline constexpr std::string_view ItemName = "std_item_name";
inline constexpr std::string_view Level = "std_level";
inline constexpr std::string_view LevelName = "std_level_name";
inline constexpr std::string_view MessageId = "std_message_id";
inline constexpr std::string_view Method = "std_method";
inline constexpr std::string_view OrderId = "std_order_id";
inline constexpr std::string_view PaymentInfoAvailable = "std_payment_info_available";
// A fraction such as 1.99 is kept as a double, whereas a price already formatted as text stays
// text.
inline constexpr std::string_view Price = "std_price";
inline constexpr std::string_view Quantity = "std_quantity";
inline constexpr std::string_view ReceiptId = "std_receipt_id";
inline constexpr std::string_view RegistrationMethod = "std_registration_method";
inline constexpr std::string_view Revenue = "std_revenue";
inline constexpr std::string_view Rewarded = "std_rewarded";
inline constexpr std::string_view Score = "std_score";
inline constexpr std::string_view ScreenName = "std_screen_name";
inline constexpr std::string_view ShareType = "std_share_type";
inline constexpr std::string_view SocialNetwork = "std_social_network";
inline constexpr std::string_view Source = "std_source";
inline constexpr std::string_view Success = "std_success";
inline constexpr std::string_view TutorialId = "std_tutorial_id";
// Parameters are kept in a plain vector, so giving the same key twice keeps both entries in their
// order.
inline constexpr std::string_view Value = "std_value";
}  // namespace yumbo::std_key
