/*
 * Asks for a nickname at one set level, sends it to the server and reports the outcome.
 * ShowInputNamePopUp opens the input popup and gives it OnNameSubmit as its handler. OnNameSubmit
 * turns down what needs no request, then sends the name and puts up the wait screen. The server's
 * reply first answers the popup and then goes to OnChangeSuccess or OnChangeFailed, which close
 * the wait screen before they show anything.
 */
#include "menu/home/NameRequest.h"

#include "events/api/ITournamentManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/utility/RemainTimeCalculator.h"
#include "framework/validation/IValidatingManager.h"
#include "menu/api/Dialogs.h"
#include "menu/api/IMainMenuManagement.h"
#include "menu/dialogs/Notify.h"
#include "menu/dialogs/ShowMessage.h"
#include "menu/home/RequireServer.h"
#include "online/api/IOnlineService.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

Task<> NameRequest::ShowInputNamePopUp(Callback<> doneCallBack) {
    const auto& profile = Service<IPlayerProfile>();
    // The level must match exactly: a nameless player at level 31 or 33 is passed over, just like
    // one who has a name.
    if (profile.GetCurrentLevel() != LEVEL_TO_POPUP_INPUT || !profile.PlayerNikeName().empty())
        co_return doneCallBack();

    const DateTime end = Service<ITournamentManager>().GetTournamentEndDate(ETournamentType::Star);
    const TimeSpan left = RemainTimeCalculator::CalculateWithoutDays(end);
    // Each part is padded to two digits, so 5 hours, 7 minutes and 9 seconds are reported as
    // 05:07:09.
    Service<IFAnalytics>().ST_EnterNamePopUp(
        fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));

    const auto popup =
        co_await Screens().ShowAsync<IInputPopupScreen>(IInputPopupScreen::ScreenName, {.closePreviouseScreen = true});
    const auto& texts = Service<ILocalizeDetect>();
    // From here on doneCallBack is in the popup's hands; this method calls it only when the popup
    // is not shown.
    popup->Setup(Localized("Login"), texts.GetTermTranslationNoneToRorevuz(INPUT_NAME_POPUP_CONTEXT_KEY),
                 Bind(this, &NameRequest::OnNameSubmit), IsInputValid, doneCallBack);
}

bool NameRequest::IsInputValid(const std::string& input) {
    return Service<IValidatingManager>().IsNameInputValid(input, LanguageType::Frsi);
}

// The popup gets false at once for an unchanged name or a player who is not authenticated;
// otherwise its answer waits for the server's reply.
Task<> NameRequest::OnNameSubmit(std::string name, IInputPopupScreen::Answer answer) {
    const auto& profile = Service<IPlayerProfile>();
    if (name == profile.PlayerNikeName()) {
        Refuse("ChangeNothing");
        co_return answer(false);
    }
    // RequireServer has already shown a notice when it returns false, so the popup only needs its
    // answer.
    if (!RequireServer()) co_return answer(false);

    // The popup goes before the word of success comes up in its place; on a refusal it waits to be given another name.
    Service<IOnlineService>().ApplyNikeName(name, profile.FlagId(),
                                            Bind(this,
                                                 [answer](const std::string&) {
                                                     answer(true);
                                                     OnChangeSuccess();
                                                 }),
                                            Bind(this, [answer](HttpStatusCode statusCode) {
                                                answer(false);
                                                OnChangeFailed(statusCode);
                                            }));
    (co_await Screens().ShowAsync<IWaitScreen>(IWaitScreen::ScreenName))->Init(false);
}

Task<> NameRequest::OnChangeSuccess() {
    // Awaited, so that the message opens after the wait screen has closed.
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    co_await ShowMessage("Change", "ChangeSuccess", "Ok", {.closePreviouseScreen = true});
}

// Once the busy overlay has gone, so that the notice stands clear of the form and a refused name is typed over.
Task<> NameRequest::OnChangeFailed(HttpStatusCode statusCode) {
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    // Only NotAcceptable counts against the name itself. Forbidden is reported as a lack of coins,
    // and every other status leads to the try-again popup.
    switch (statusCode) {
        case HttpStatusCode::Forbidden: Notify("NotEnoughCoin"); break;
        case HttpStatusCode::NotAcceptable: Refuse("InvalidName"); break;
        default: Service<IMainMenuManagement>().ShowTryAgianPopup();
    }
}

}  // namespace yumbo
