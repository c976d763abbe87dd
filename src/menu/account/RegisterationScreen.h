// Turns the device's player into an account with an e-mail address and a password, and pays coins for it.
#pragma once

#include <string>

#include "framework/HttpStatusCode.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class FormField;

class RegisterationScreen final : public MenuPopup {
public:
    static constexpr const char* SCREEN_NAME = "RegisterationScreen";
    static constexpr int kRewardCoins = 100;

    Task<> OnEnter() override;
    Task<> OnExit() override;

private:
    friend void LayOut(RegisterationScreen& screen);

    bool IsInputDataValid();
    void OnSigninClick();
    Task<> OnSignSuccess(std::string email, std::string answer);
    Task<> OnSignFailed(HttpStatusCode statusCode);
    void CloseSuccessScreen();
    void CloseThisScreen();

    Ref<FormField> _email;
    Ref<FormField> _password;
    Ref<FormField> _repeatPassword;
    std::string _phone;  // the server wants one, so one is made up
    bool _isTryToSignin = false;
    bool _isLeaving = false;
};

}  // namespace yumbo
