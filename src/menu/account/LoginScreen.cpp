#include "menu/account/LoginScreen.h"

#include "engine/core/Wait.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/validation/IValidatingManager.h"
#include "menu/account/FormField.h"
#include "menu/account/RegisterationScreen.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/Notify.h"
#include "menu/dialogs/ShowMessage.h"
#include "menu/home/RequireServer.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

Task<> LoginScreen::OnEnter() {
    AskForAuthentication();
    // Coming back from the busy overlay or a notice over it, the player mends what was refused: only the password
    // goes. An account whose credential the server has refused keeps its address in the form.
    if (!IsComingBack()) _email->Fill(Service<IPlayerProfile>().Email());
    _password->Clear();
    _isTryToLogin = false;
    co_return;
}

Task<> LoginScreen::OnExit() { return Seconds(0.2); }

bool LoginScreen::IsEmailValid() {
    const bool isValid = Service<IValidatingManager>().IsEmailInputlValid(_email->Text());
    _email->SetRefused(!isValid);
    return isValid;
}

bool LoginScreen::IsInputDataValid() {
    _password->SetRefused(false);
    if (!IsEmailValid()) return false;
    const bool isValid = Service<IValidatingManager>().IsPasswordInputlValid(_password->Text(), _password->Text());
    _password->SetRefused(!isValid);
    return isValid;
}

void LoginScreen::OnLoginButtonClick() {
    // A player whose credential was refused has no session left: the password is what authenticates them.
    const IPlayerProfile& profile = Service<IPlayerProfile>();
    const bool isPasswordAsked = !profile.Email().empty() && !profile.HasLoginInfo();
    if (!IsInputDataValid() || (!isPasswordAsked && !RequireServer()) || std::exchange(_isTryToLogin, true)) return;
    Screens().ShowAsync(IWaitScreen::ScreenName);
    Service<IOnlineService>().TryToLoginPlayer(_email->Text(), _password->Text(),
                                               Bind(this, &LoginScreen::OnLogInSuccess),
                                               Bind(this, &LoginScreen::OnRequestFailed));
}

void LoginScreen::OnLogInSuccess() {
    Service<IFAnalytics>().LoginEvent();
    _isTryToLogin = false;
    _password->Clear();
    Screens().CloseAsync(IWaitScreen::ScreenName);
}

void LoginScreen::OnForgetPassClick() {
    if (IsEmailValid()) AskToConfirm("ConfirmSendResetPassword", Bind(this, &LoginScreen::ConfirmResetPassword));
}

void LoginScreen::ConfirmResetPassword() {
    Screens().ShowAsync(IWaitScreen::ScreenName);
    Service<IOnlineService>().TryToResetPassword(_email->Text(), Bind(this, &LoginScreen::OnResetPassSuccess),
                                                 Bind(this, &LoginScreen::OnRequestFailed));
}

Task<> LoginScreen::OnResetPassSuccess() {
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    co_await ShowMessage("Forgetting", "WeHaveSentPassword", "Ok", {}, Bind(this, [] { Screens().CloseAllElement(); }));
}

Task<> LoginScreen::OnRequestFailed(HttpStatusCode statusCode) {
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    _isTryToLogin = false;
    // An address without an account is mended in its field, and a wrong password in the password's.
    switch (statusCode) {
        case HttpStatusCode::NoContent:
            Refuse("NotFountEmail");
            _email->SetRefused(true);
            break;
        case HttpStatusCode::Unauthorized:
            Refuse("InvalidEmailPassword");
            _password->SetRefused(true);
            break;
        default: Service<IMainMenuManagement>().ShowHttpErrorPopup(statusCode);
    }
}

void LoginScreen::OnSigninClick() {
    Screens().ShowAsync(RegisterationScreen::SCREEN_NAME, {.closePreviouseScreen = true});
}

void LoginScreen::OnClose() {
    if (!_isTryToLogin) Close();
}

}  // namespace yumbo
