/*
 * Turns the network's callbacks into one success or failure path, and offers that path as tasks
 * too. LogIn and LogOut hand their work to WhenInitialized, which runs it once the service is
 * started or reports a failure. The async pair wraps them with callbacks that settle a promise, so
 * a reported failure reaches the awaiting code as a response marked false and not as an exception.
 * Who is logged in is read from the network's current token each time.
 */
#include "services/login/EasySocialLogin.h"

#include "engine/scene/Assets.h"
#include "framework/locator/CServiceLocator.h"
#include "services/sdk/ISocialNetworkSdk.h"

namespace yumbo {

namespace {

// The promise is captured by value because the async method, with its local promise, may have
// returned before the answer comes.
Callback<SocialLoginError> FailureOf(const Promise<SocialLoginResponse>& promise) {
    return Unowned(
        [promise](const SocialLoginError& error) { promise.SetResult(SocialLoginResponse{false, error, {}}); });
}

}  // namespace

// Keeps the order and any duplicates of the settings' list.
std::vector<std::string> SocialLoginConfig::LoginPermissions() const {
    std::vector<std::string> names;
    for (const SocialLoginPermissionType permission : loginPermissions) names.emplace_back(EnumName(permission));
    return names;
}

EasySocialLogin::EasySocialLogin(ISocialNetworkSdk& sdk) : _sdk(sdk) {
    CServiceLocator::Register<IEasySocialLogin>(this);
    const auto config = Assets::Load<SocialLoginConfig>(Assets::kResources, "SocialLoginConfig");
    if (!config) throw std::runtime_error("Cant find SocialLoginConfig");
    _isLogEnable = config->isLogEnable;
}

void EasySocialLogin::Initialize() {
    _sdk.Init(Bind(this, [this] {
        // The callback by itself does not prove that the start worked, so the service is asked.
        if (_sdk.IsInitialized()) yumbo::Log::Info("The social network was initialised successfully");
    }));
}

bool EasySocialLogin::IsLoggedIn() const { return _sdk.CurrentAccessToken().has_value(); }

void EasySocialLogin::LogIn(Callback<SocialLoginResult> onSuccess, OnFailed onFailed) {
    Log("Logging in");
    const auto onResult =
        Bind(this, [=, this](const SocialLoginResult& result) { OnLoginResult(result, onSuccess, onFailed); });
    WhenInitialized([=, this] { _sdk.LogInWithReadPermissions({"public_profile", "email"}, onResult); }, onFailed);
}

// The token decides, not the result: while one is present the login counts as done, even if the
// result carries an error.
void EasySocialLogin::OnLoginResult(const SocialLoginResult& result, const Callback<SocialLoginResult>& onSuccess,
                                    const OnFailed& onFailed) const {
    if (const auto token = _sdk.CurrentAccessToken()) {
        Log(token->userId);
        for (const std::string& permission : token->permissions) Log(permission);
        Log("Logged in");
        onSuccess(result);
        return;
    }
    if (!result.Error.empty()) Fail(onFailed, SocialLoginErrorType::Error, result.Error);
    if (result.Cancelled) {
        Log("User Cancelled!");
        Fail(onFailed, SocialLoginErrorType::UserCancelled);
    }
    // Covers a result that names neither an error nor a cancellation, so the caller still gets an
    // answer and an awaited task can end.
    if (result.Error.empty() && !result.Cancelled) Fail(onFailed, SocialLoginErrorType::Unknown);
}

void EasySocialLogin::LogOut(Callback<> onSuccess, OnFailed onFailed) {
    Log("Logging out");
    // The login check sits inside the step so that it runs only after the service has started.
    const auto logOut = [=, this] {
        if (!IsLoggedIn()) {
            Log("Cant find any user!");
            return Fail(onFailed, SocialLoginErrorType::NotLoggedIn);
        }
        _sdk.LogOut();
        Log("Logged out");
        onSuccess();
    };
    WhenInitialized(logOut, onFailed);
}

Task<SocialLoginResponse> EasySocialLogin::LogInAsync() {
    const Promise<SocialLoginResponse> promise;
    LogIn(Unowned(
              [promise](const SocialLoginResult& result) { promise.SetResult(SocialLoginResponse{true, {}, result}); }),
          FailureOf(promise));
    return promise.GetTask();
}

Task<SocialLoginResponse> EasySocialLogin::LogOutAsync() {
    const Promise<SocialLoginResponse> promise;
    LogOut(Unowned([promise] { promise.SetResult(SocialLoginResponse{true, {}, {}}); }), FailureOf(promise));
    return promise.GetTask();
}

// Starts the service once if need be. Trying again after a failed start would go on for ever, so that is a failure.
void EasySocialLogin::WhenInitialized(std::function<void()> step, OnFailed onFailed) {
    // Serves both as the direct call and as the callback of Init, hence the second look at
    // IsInitialized. An exception out of the step becomes an Unknown failure with its text; an
    // answer that arrives later is outside this try.
    const auto proceed = Bind(this, [=, this] {
        if (!_sdk.IsInitialized()) return Fail(onFailed, SocialLoginErrorType::NotInitialized);
        try {
            step();
        } catch (const std::exception& error) {
            Fail(onFailed, SocialLoginErrorType::Unknown, error.what());
        }
    });
    _sdk.IsInitialized() ? proceed() : _sdk.Init(proceed);
}

void EasySocialLogin::Fail(const OnFailed& onFailed, SocialLoginErrorType type, const std::string& message) const {
    Log("The social network's request failed. " + message);
    onFailed({message, type});
}

void EasySocialLogin::Log(std::string_view text) const {
    // Plain Log would name this method, so the logger needs its namespace. The text goes in as an
    // argument, which keeps braces in it from being read as placeholders.
    if (_isLogEnable) yumbo::Log::Info("{}", text);
}

}  // namespace yumbo
