// Logs in to an account, whose progress then replaces the device's. It also asks for a new password, and leads to the
// registration.
#pragma once

#include "framework/HttpStatusCode.h"
#include "framework/screens/FUIElement.h"

namespace yumbo {

class FormField;

class LoginScreen final : public FUIElement {
public:
    static constexpr const char* SCREEN_NAME = "LoginScreen";

    Task<> OnEnter() override;
    Task<> OnExit() override;

private:
    friend void LayOut(LoginScreen& screen);

    bool IsEmailValid();
    bool IsInputDataValid();
    void OnLoginButtonClick();
    void OnLogInSuccess();
    void OnForgetPassClick();
    void ConfirmResetPassword();
    Task<> OnResetPassSuccess();
    // Of a login or a password reset.
    Task<> OnRequestFailed(HttpStatusCode statusCode);
    void OnSigninClick();
    void OnClose();

    Ref<FormField> _email;
    Ref<FormField> _password;
    bool _isTryToLogin = false;
};

}  // namespace yumbo
