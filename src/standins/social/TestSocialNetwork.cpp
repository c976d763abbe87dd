/*
 * The stored list of permissions is itself the login: accepting the dialog writes it,
 * CurrentAccessToken builds a token from it, and LogOut deletes it. It outlasts the object, but no
 * token is given until Init has finished. App events go to the event file, purchases by way of
 * LogAppEvent.
 */
#include "standins/social/TestSocialNetwork.h"

#include "engine/core/Preferences.h"
#include "engine/core/Record.h"
#include "engine/core/Wait.h"
#include "standins/dialog/StandInDialog.h"

namespace yumbo {

namespace {

// Holds the granted permissions while the player is logged in.
constexpr const char* kLoginKey = "TestSocialNetwork.Login";

// The values are positions in the list of answers given to AskPlayer, so both must keep the same
// order.
enum Answer { LogIn, Fail };

}  // namespace

void TestSocialNetwork::Init(Callback<> onDone) { FinishInit(std::move(onDone)); }

Task<> TestSocialNetwork::FinishInit(Callback<> onDone) {
    co_await EndOfFrame();
    // Set before the callback, which may already ask for the token.
    _isInitialized = true;
    onDone();
}

std::optional<SocialAccessToken> TestSocialNetwork::CurrentAccessToken() const {
    const auto permissions = TryFromJsonText<std::vector<std::string>>(Preferences::GetString(kLoginKey));
    // A text that does not parse as a list counts as logged out.
    if (!_isInitialized || !permissions) return std::nullopt;
    return SocialAccessToken{"test-user", *permissions};
}

void TestSocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                 Callback<SocialLoginResult> onResult) {
    AskToLogIn(std::move(permissions), std::move(onResult));
}

Task<> TestSocialNetwork::AskToLogIn(std::vector<std::string> permissions, Callback<SocialLoginResult> onResult) {
    const std::optional<int> answer = co_await AskPlayer({.title = "TestLoginTitle",
                                                          .message = "TestLoginMessage",

                                                          .answers = {"TestLoginAccept", "TestLoginFail"}});
    if (answer == LogIn) {
        Preferences::SetString(kLoginKey, ToJsonText(permissions));
        Preferences::Save();
    }
    // No answer means cancelled, with an empty error, as an empty optional equals neither LogIn
    // nor Fail. An accepted login is stored by now, so the callback can read its token.
    onResult({.Error = answer == Fail ? "The test network was asked to fail" : "", .Cancelled = !answer});
}

void TestSocialNetwork::LogOut() {
    Preferences::DeleteKey(kLoginKey);
    Preferences::Save();
}

void TestSocialNetwork::ActivateApp() { _file.Write("sdk_activate"); }

void TestSocialNetwork::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                    const AnalyticsParameters& parameters) {
    AnalyticsParameters data = parameters;
    if (valueToSum) data.emplace_back("sdk_value_to_sum", *valueToSum);
    _file.Write(name, data);
}

void TestSocialNetwork::LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) {
    AnalyticsParameters data = parameters;
    data.emplace_back("sdk_currency", currency);
    // The amount travels as the value to sum: a purchase of 5 is written with the caller's
    // parameters, then the currency, then sdk_value_to_sum 5.
    LogAppEvent("sdk_purchase", amount, data);
}

}  // namespace yumbo
