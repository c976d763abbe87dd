/*
 * Keeps the label in step with the login state: a click locks the button until the login or logout
 * has ended.
 */
#include "services/login/AuthorizeSocialLoginUI.h"

#include "framework/locator/CServiceLocator.h"
#include "services/api/IEasySocialLogin.h"

namespace yumbo {

void AuthorizeSocialLoginUI::Start() {
    _button->SetOnClick(Bind(this, &AuthorizeSocialLoginUI::OnClick));
    Refresh();
}

void AuthorizeSocialLoginUI::Refresh() {
    _button->SetInteractable(true);
    _text->SetText(Service<IEasySocialLogin>().IsLoggedIn() ? "Log Out" : "Log In");
}

Task<> AuthorizeSocialLoginUI::OnClick() {
    _button->SetInteractable(false);
    auto& login = Service<IEasySocialLogin>();
    co_await (login.IsLoggedIn() ? login.LogOutAsync() : login.LogInAsync());
    // The response is ignored: after a failure too, the label follows the state itself.
    Refresh();
}

}  // namespace yumbo
