/*
 * Takes a friend's invite code, has the server check it and leads to the reward. The button and
 * the keyboard's submit both start OnApplyReferralCode, which checks the field and the sign-in,
 * covers the screen with the wait overlay and sends the code. OnPromoteSuccess and OnPromoteFailed
 * each take the overlay away first. A success, or a code already used, closes the screen, while
 * other failures leave it open for another try.
 */
#include "social/invite/EnterCodeInviteScreen.h"

#include "board/api/IInputManager.h"
#include "framework/StatusNames.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "framework/utility/StringExtensions.h"
#include "menu/api/Dialogs.h"
#include "player/api/Localized.h"
#include "social/common/Prompts.h"
#include "social/common/SocialServices.h"
#include "social/invite/InviteKit.h"

namespace yumbo {

using namespace social;

namespace {

constexpr int kCodeLength = 8;

void GrantReward() {
    // The coins are added before the events go out, so a listener that reads the balance finds the
    // new one.
    Player().AddCoin(kInviteReward);
    Events().BroadcastEvent<std::string, int, std::string, std::string>(ETypeEvent::OnCurrencyChange, "Coin",
                                                                        kInviteReward, "Reward", "Referral");
    Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
}

const char* FailureKey(HttpStatusCode status) {
    switch (status) {
        case HttpStatusCode::NoContent: return "ThisCodeDoesNotExist";
        case HttpStatusCode::AlreadyReported: return "ThisCodeHasAlreadyBeenUsed";
        case HttpStatusCode::NotAcceptable: return "ThatIsYourCode";
        case HttpStatusCode::ServiceUnavailable: return "TheInternetHasProblem";
        // Only a status outside the four above is logged; the player gets a general message for
        // it.
        default: Log::Error("Promotion Fialed Error Code : {}", StatusName(status)); return "AnonymousError";
    }
}

}  // namespace

void LayOut(EnterCodeInviteScreen& screen) {
    using namespace look;
    using Self = EnterCodeInviteScreen;
    // The submitted text is ignored because CheckInputCode reads the field itself, which lets the
    // button and the keyboard share one path.
    const auto submit = Bind(screen, [&screen](const std::string&) { screen.OnApplyReferralCode(); });
    screen.BuildPopup(
        {.title = "InviteCodeTitle"},
        Column(InvitePicture(), Paragraph("InviteCodeHint"),
               TextField({.placeholder = "InviteCodeField", .limit = kCodeLength, .first = true, .onSubmit = submit})
                   .Into(screen._inputField)),
        Column(Button(Primary, "InviteRedeem", Bind(screen, &Self::OnApplyReferralCode)).Into(screen._buttons),
               SmallButton(Warm, "InviteGoToGame", Bind(screen, &Self::OnGotoGame)).Silent().Into(screen._buttons)));
}

Task<> EnterCodeInviteScreen::OnEnter() {
    AskForAuthentication();
    // Coming back from the busy overlay, a refused code stays to be typed over.
    if (!IsComingBack()) _inputField->SetText("");
    co_return;
}

Task<> EnterCodeInviteScreen::OnExit() {
    // The callback is swapped out before it runs, so if both OnExit and ForceExit happen, the
    // opener still hears of it once.
    std::exchange(_callCloseScreen, {})();
    co_return;
}

void EnterCodeInviteScreen::ForceExit() { std::exchange(_callCloseScreen, {})(); }

std::optional<std::string> EnterCodeInviteScreen::CheckInputCode() const {
    const std::string text = _inputField->Text();
    // The length is counted in UTF-16 units, not bytes: eight Arabic letters take 16 bytes in
    // UTF-8 but count as 8 here.
    if (StringExtensions::IsNullOrWhiteSpace(text) ||
        StringExtensions::Utf16Length(text) != static_cast<size_t>(kCodeLength))
        return {};
    return StringExtensions::Trim(text);
}

Task<> EnterCodeInviteScreen::OnApplyReferralCode() {
    const std::optional<std::string> code = CheckInputCode();
    if (!code) co_return Refuse("EnterTheCorrectCode");
    // This return comes before the buttons are disabled, so the player can press again with the
    // same code once signed in.
    if (!Online().IsPlayerAuthenticted() || !Player().HasPlayerId()) {
        Menu().ShowNoInternetPopup();
        co_return AskForAuthentication();
    }
    // Comes before the first wait, since a second press while the overlay opens would send the
    // code twice.
    SetInteractable(false);
    co_await Screens().ShowAsync(IWaitScreen::ScreenName);
    Online().PromotePlayer(*code, Bind(this, &EnterCodeInviteScreen::OnPromoteSuccess),
                           Bind(this, &EnterCodeInviteScreen::OnPromoteFailed));
}

Task<> EnterCodeInviteScreen::OnPromoteSuccess(std::string) {
    Notify("SuccessRegistered", MessagePopUpPlace::Up);
    // Before the screens close, so that the one below sees it when it is entered again.
    Player().SetReferralCodeState(true);
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    co_await Close();
    const auto dialog =
        co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName, {.closePreviouseScreen = true});
    Inputs().BroadcastInput(EInputEvent::SocialButtons, std::string("acceptInvite"));
    // The coins are not added here but when the dialog runs this callback. GrantReward uses
    // nothing of this screen, which has closed by now, so the callback needs no owner.
    dialog->Init(Localized("InvitationAward"), Unshaped("Welcome") + "\n" + Unshaped("Get50coins"),
                 Localized("Get50coins"), Unowned([] { GrantReward(); }));
}

Task<> EnterCodeInviteScreen::OnPromoteFailed(HttpStatusCode status) {
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    // The invitation is already spent, so trying again is pointless: the state is recorded as on
    // success and the screen closes, but without a reward.
    if (status == HttpStatusCode::AlreadyReported) {
        Player().SetReferralCodeState(true);
        co_await Close();
        co_return Notify(FailureKey(status), MessagePopUpPlace::Up);
    }
    SetInteractable(true);
    // The code itself is refused, one that does not exist or the player's own, and is typed over.
    if (status == HttpStatusCode::NoContent || status == HttpStatusCode::NotAcceptable)
        co_return Refuse(FailureKey(status));
    Notify(FailureKey(status), MessagePopUpPlace::Up);
}

}  // namespace yumbo
