// Logging in to and out of the social network.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace yumbo {

enum class SocialLoginErrorType { None, UserCancelled, NotInitialized, Error, Unknown, NotLoggedIn };

struct SocialLoginError {
    std::string Message;
    SocialLoginErrorType ErrorType = SocialLoginErrorType::None;
};

// The network's own account of a login attempt.
struct SocialLoginResult {
    std::string Error;
    bool Cancelled = false;
};

struct SocialLoginResponse {
    bool IsSuccess = false;
    std::optional<SocialLoginError> Error;
    std::optional<SocialLoginResult> Data;  // only after a successful login
};

class IEasySocialLogin {
public:
    virtual ~IEasySocialLogin() = default;

    // Called once by the application root.
    virtual void Initialize() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(Callback<SocialLoginResult> onSuccess, Callback<SocialLoginError> onFailed) = 0;
    virtual void LogOut(Callback<> onSuccess, Callback<SocialLoginError> onFailed) = 0;
    virtual Task<SocialLoginResponse> LogInAsync() = 0;
    virtual Task<SocialLoginResponse> LogOutAsync() = 0;
};

}  // namespace yumbo
