// Wraps the social network's login. It keeps no state of its own, and starts the network's service whenever it finds it
// not started. The application root owns it.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "services/api/IEasySocialLogin.h"

namespace yumbo {

class ISocialNetworkSdk;

// The members are spelt as the network spells its permissions.
enum class SocialLoginPermissionType {
    None,
    public_profile,
    user_friends,
    user_birthday,
    user_age_range,
    user_location,
    user_hometown,
    user_gender
};
NAMED_ENUM(SocialLoginPermissionType, None, public_profile, user_friends, user_birthday, user_age_range, user_location,
           user_hometown, user_gender)

// The built-in resource of that name.
struct SocialLoginConfig {
    bool isLogEnable = false;
    std::vector<SocialLoginPermissionType> loginPermissions;

    std::vector<std::string> LoginPermissions() const;
};
RECORD(SocialLoginConfig, isLogEnable, loginPermissions)

class EasySocialLogin final : public Object, public IEasySocialLogin {
public:
    // Throws when the settings are missing.
    explicit EasySocialLogin(ISocialNetworkSdk& sdk);

    void Initialize() override;
    bool IsLoggedIn() const override;
    void LogIn(Callback<SocialLoginResult> onSuccess, Callback<SocialLoginError> onFailed) override;
    void LogOut(Callback<> onSuccess, Callback<SocialLoginError> onFailed) override;
    Task<SocialLoginResponse> LogInAsync() override;
    Task<SocialLoginResponse> LogOutAsync() override;

private:
    using OnFailed = Callback<SocialLoginError>;

    void WhenInitialized(std::function<void()> step, OnFailed onFailed);
    void OnLoginResult(const SocialLoginResult& result, const Callback<SocialLoginResult>& onSuccess,
                       const OnFailed& onFailed) const;
    void Fail(const OnFailed& onFailed, SocialLoginErrorType type, const std::string& message = {}) const;
    void Log(std::string_view text) const;

    ISocialNetworkSdk& _sdk;
    bool _isLogEnable = false;
};

}  // namespace yumbo
