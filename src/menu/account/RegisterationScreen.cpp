/*
 * Checks the form, sends the registration and, on success, shows a dialog whose button pays the
 * coins. OnSigninClick opens the busy overlay, and OnSignSuccess or OnSignFailed closes it again.
 * While the request runs, _isTryToSignin keeps CloseThisScreen from closing the form, and
 * _isLeaving blocks the button from OnExit until the next OnEnter.
 */
#include "menu/account/RegisterationScreen.h"

#include "engine/core/Random.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/validation/IValidatingManager.h"
#include "menu/account/FormField.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/Notify.h"
#include "menu/free_coins/RewardCoins.h"
#include "menu/home/RequireServer.h"
#include "online/api/IOnlineService.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/Localized.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

Task<> RegisterationScreen::OnEnter() {
    // Coming back from the busy overlay, the player mends what was refused: only the passwords go.
    if (!IsComingBack()) _email->Clear();
    for (const auto& field : {_password, _repeatPassword}) field->Clear();
    // Seven significant digits in exponent form: 34567890000 becomes "3.456789E+10". A fresh one
    // is drawn at each entry, also when coming back from the overlay.
    _phone = fmt::format("{:.6E}", Random::Range(1e10f, 1e11f));
    _isTryToSignin = _isLeaving = false;
    co_return;
}

Task<> RegisterationScreen::OnExit() {
    _isLeaving = true;
    co_return;
}

bool RegisterationScreen::IsInputDataValid() {
    auto& validator = Service<IValidatingManager>();
    const std::string password = _password->Text();
    const bool isEmailRefused = !validator.IsEmailInputlValid(_email->Text());
    // Both password fields turn red, and the keyboard goes to the one at fault: the password for a fault of its own,
    // the repetition for one that differs.
    const bool isPasswordRefused = !isEmailRefused && !validator.IsPasswordInputlValid(password, password);
    // At most one of the three flags can be true, since each check runs only if those before it
    // passed. The password has by now passed against itself, so a failure here is laid to the
    // repetition.
    const bool isRepetitionRefused =
        !isEmailRefused && !isPasswordRefused && !validator.IsPasswordInputlValid(password, _repeatPassword->Text());
    _email->SetRefused(isEmailRefused);
    _password->SetRefused(isPasswordRefused);
    _repeatPassword->SetRefused(isRepetitionRefused);
    // These must follow the SetRefused calls, which wipe the mark from a field not at fault. With
    // a good password and a different repetition, SetRefused leaves the password plain and sends
    // the keyboard to the repetition; only then do both turn red.
    _password->ShowRefused(isPasswordRefused || isRepetitionRefused);
    _repeatPassword->ShowRefused(isPasswordRefused || isRepetitionRefused);
    return !isEmailRefused && !isPasswordRefused && !isRepetitionRefused;
}

void RegisterationScreen::OnSigninClick() {
    // RequireServer comes last, so a form at fault is marked without asking for the server.
    if (_isLeaving || !IsInputDataValid() || !RequireServer()) return;
    Screens().ShowAsync(IWaitScreen::ScreenName);
    _isTryToSignin = true;
    Service<IOnlineService>().TryToSigninPlayer(_password->Text(), _phone, _email->Text(),
                                                Bind(this, &RegisterationScreen::OnSignSuccess),
                                                Bind(this, &RegisterationScreen::OnSignFailed));
}

Task<> RegisterationScreen::OnSignSuccess(std::string, std::string) {
    _isTryToSignin = false;
    Service<IFAnalytics>().RegisterCompleteEvent("Brindlewick");
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    co_await Close();

    const auto dialog = co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName);
    const auto& texts = Service<ILocalizeDetect>();
    // No amount is passed to these texts, so a changed kRewardCoins doesn't reach them.
    dialog->Init(Localized("Register"),
                 texts.GetTermTranslationNoneToRorevuz("YouAreRegistered!") + "\n" +
                     texts.GetTermTranslationNoneToRorevuz("Award100Coin"),
                 Localized("Get100coins"), Bind(this, &RegisterationScreen::CloseSuccessScreen));
}

void RegisterationScreen::CloseSuccessScreen() {
    RewardCoins(kRewardCoins, "Login");
    Screens().CloseAllElement();
}

Task<> RegisterationScreen::OnSignFailed(HttpStatusCode statusCode) {
    _isTryToSignin = false;
    // Awaited first, so that the overlay is gone before the address is marked and takes the
    // keyboard.
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    if (statusCode == HttpStatusCode::AlreadyReported) {
        Refuse("ThisEmailHasAlreadyBeenRegistered");
        _email->SetRefused(true);
    } else {
        Service<IMainMenuManagement>().ShowHttpErrorPopup(statusCode);
    }
}

void RegisterationScreen::CloseThisScreen() {
    if (!_isTryToSignin) Close();
}

}  // namespace yumbo
