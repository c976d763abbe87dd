// Logging in and out, the name change and the social login.
#include "engine/core/Device.h"
#include "framework/locator/CServiceLocator.h"
#include "menu/account/LoginScreen.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/Notify.h"
#include "menu/dialogs/ShowMessage.h"
#include "menu/home/NameRequest.h"
#include "menu/home/RequireServer.h"
#include "menu/settings/SettingMainMenuScreen.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/IRefreshProgress.h"
#include "services/api/IEasySocialLogin.h"
#include "social/api/SocialScreens.h"

namespace yumbo {
namespace {

// Both conditions must hold. The popup about the network appears only if the server check has
// passed and the device is offline.
bool RequireNetworkAndServer() {
    if (!RequireServer()) return false;
    if (!Device::IsReachable()) Service<IMainMenuManagement>().ShowNoInternetPopup();
    return Device::IsReachable();
}

}  // namespace

void SettingMainMenuScreen::OnLogButtonClick() {
    if (Service<IPlayerProfile>().HasLoginInfo()) {
        // Logging out is confirmed first, while logging in goes straight to its own screen, which
        // replaces this one.
        AskToConfirm("ConfirmLogout", Bind(this, &SettingMainMenuScreen::ConfirmLogout));
    } else {
        Screens().ShowAsync(LoginScreen::SCREEN_NAME, {.closePreviouseScreen = true});
    }
}

Task<> SettingMainMenuScreen::ConfirmLogout() {
    if (!RequireNetworkAndServer()) co_return;
    // Noted before the wait, because the screen can be left and entered again while the data is
    // syncing.
    const uint32_t requestId = _requestId;
    Screens().ShowAsync(IWaitScreen::ScreenName);

    // Logging out wipes the device, so the server must have everything first.
    const HttpStatusCode status = co_await Service<IRefreshProgress>().WaitForSyncingGameData();
    // Drops the attempt if another logout got ahead, the screen has been entered again, or the
    // wait screen is gone.
    if (_isTryToLogout || requestId != _requestId || !Screens().IsScreenInList(IWaitScreen::ScreenName)) co_return;
    // A failed sync ends here, so the logout request is not sent while data may still be missing
    // on the server.
    if (status != HttpStatusCode::OK) co_return LogoutFailed(status);

    // Raised before the request, so that even an answer that arrives at once finds it set and can
    // lower it.
    _isTryToLogout = true;
    Service<IOnlineService>().TryToLogoutPlayer(Bind(this, &SettingMainMenuScreen::LogoutSuccess),
                                                Bind(this, &SettingMainMenuScreen::LogoutFailed));
}

// The game is already being reset, which closes every screen.
void SettingMainMenuScreen::LogoutSuccess() {
    _isTryToLogout = false;
    _connectButtonText->Set(LOGIN_TEXT);
    Service<IMainMenuManagement>().SetUnlockInput();
}

void SettingMainMenuScreen::LogoutFailed(HttpStatusCode statusCode) {
    Service<IMainMenuManagement>().ShowHttpErrorPopup(statusCode);
    // Lets the screen close again and a new logout be tried. This also runs after a failed sync,
    // when the flag was not yet raised.
    _isTryToLogout = false;
    Screens().CloseAsync(IWaitScreen::ScreenName);
}

Task<> SettingMainMenuScreen::OnChangeNameClick() {
    if (Device::IsReachable()) AskForAuthentication();
    const auto screen =
        co_await Screens().ShowAsync<IInputNameScreen>(IInputNameScreen::ScreenName, {.closePreviouseScreen = true});
    const auto& profile = Service<IPlayerProfile>();
    // The name screen has taken this one's place, but its answer still comes back here, to
    // OnNameSubmit.
    screen->Init(Bind(this, &SettingMainMenuScreen::OnNameSubmit), profile.PlayerNikeName(), profile.FlagId());
}

void SettingMainMenuScreen::OnNameSubmit(const std::string& name, int flagId, const Callback<>&) {
    const auto& profile = Service<IPlayerProfile>();
    if (name == profile.PlayerNikeName() && flagId == profile.FlagId()) return Refuse("ChangeNothing");
    if (!RequireNetworkAndServer()) return;
    // Exactly the cost is enough: if it were 100, then 100 coins would pass and 99 would not.
    if (profile.CoinCount() < IOnlineService::kChangeNameCost) {
        Notify("NotEnoughCoin");
        Close();
        return;
    }
    // Shown only once all the checks have passed, so a refused name never brings up the wait
    // screen.
    Screens().ShowAsync(IWaitScreen::ScreenName);
    Service<IOnlineService>().TryToChangeNameAndFlag(
        name, flagId, Bind(this, [](const std::string&, int) { NameRequest::OnChangeSuccess(); }),
        Bind(this, [](HttpStatusCode statusCode) { NameRequest::OnChangeFailed(statusCode); }));
}

void SettingMainMenuScreen::PaintSocialButton() {
    _socialButton->SetInteractable(true);
    _socialButtonText->Set(Service<IEasySocialLogin>().IsLoggedIn() ? EXIT_TEXT : LOGIN_TEXT);
}

Task<> SettingMainMenuScreen::OnSocialButtonClick() {
    auto& social = Service<IEasySocialLogin>();
    // Stays off during the attempt, so that a second tap cannot start another. PaintSocialButton
    // turns it on again.
    _socialButton->SetInteractable(false);
    Task<SocialLoginResponse> attempt = social.IsLoggedIn() ? social.LogOutAsync() : social.LogInAsync();
    // The response is not read: the label follows IsLoggedIn afterwards, so a login that failed
    // shows "Login" again.
    co_await attempt;
    PaintSocialButton();
}

}  // namespace yumbo
