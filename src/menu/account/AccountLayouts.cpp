// The login, registration and ban screens.
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "menu/account/BanScreen.h"
#include "menu/account/FormField.h"
#include "menu/account/LoginScreen.h"
#include "menu/account/RegisterationScreen.h"

namespace yumbo {

using namespace look;

// A friend of the screen, so it can bind the private handlers and fill the private field
// references that OnEnter and the input checks then read.
void LayOut(LoginScreen& screen) {
    const Element forgotten = Stack(Caption("ForgotPassword").Tint(Secondary.outline))
                                  .Named("ForgotPassword")
                                  .Height(90)
                                  .OnTap(Bind(screen, &LoginScreen::OnForgetPassClick));
    const Element newcomer = Well(Row(Paragraph("LoginNoAccount").FontSize(kCaptionSize).Align(Start).Grow(),
                                      SmallButton(Warm, "Register", Bind(screen, &LoginScreen::OnSigninClick))));
    // Both fields get the same action, so the enter key in either does what the Login button does,
    // checks included.
    const auto submit = Submits(screen, &LoginScreen::OnLoginButtonClick);
    // Closing goes through OnClose, not straight to Close, because OnClose ignores the request
    // while a login is under way.
    Popup(
        screen,
        {.title = "Login", .onClose = Bind(screen, &LoginScreen::OnClose), .silentClose = true, .silentBackKey = true},
        Column(Picture("vignettes/login"), FormField::Email(submit).Into(screen._email),
               FormField::Password("Password", "FormPassword", submit).Into(screen._password), forgotten)
            .Gap(kSmallGap),
        Column(Button(Primary, "Login", Bind(screen, &LoginScreen::OnLoginButtonClick)), newcomer));
}

void LayOut(RegisterationScreen& screen) {
    using Self = RegisterationScreen;
    const auto submit = Submits(screen, &Self::OnSigninClick);
    // The pitch takes its amount from kRewardCoins, the constant that CloseSuccessScreen pays out,
    // so the two can't drift apart. CloseThisScreen ignores the request while a registration is
    // under way.
    Popup(screen, {.title = "Register", .onClose = Bind(screen, &Self::CloseThisScreen), .silentBackKey = true},
          Column(Picture("vignettes/register"), Paragraph(Format("RegisterPitch", Self::kRewardCoins)),
                 FormField::Email(submit).Into(screen._email),
                 FormField::Password("Password", "FormPassword", submit).Into(screen._password),
                 FormField::Password("RepeatPassword", "FormRepeatPassword", submit).Into(screen._repeatPassword))
              .Gap(kSmallGap),
          Button(Primary, "Register", Bind(screen, &Self::OnSigninClick)));
}

void LayOut(BanScreen& screen) {
    // No onClose is given: the player leaves through the button, whose handler also runs the
    // waiting action. Reason and time are built empty, and BanScreen::Init fills them, or hides
    // the time for a permanent ban.
    Popup(screen, {.title = "Alert", .tone = Night},
          Column(Picture("vignettes/warden"), Paragraph("BanMessage"),
                 Slot(Paragraph().Tint(kWarningInk).Into(screen._reason), Label().Into(screen._time)).FillWidth()),
          Button(Primary, "Ok", Bind(screen, &BanScreen::OnClickContinue)).Into(screen._continueButton));
}

void RegisterAccountScreens() {
    // LayOut is overloaded, and the screen type in the angle brackets decides which one is meant.
    RegisterScreen<LoginScreen>(LoginScreen::SCREEN_NAME, LayOut);
    RegisterScreen<RegisterationScreen>(RegisterationScreen::SCREEN_NAME, LayOut);
    RegisterScreen<BanScreen>(BanScreen::ScreenName, LayOut);
}

}  // namespace yumbo
