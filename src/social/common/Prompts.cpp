/*
 * Shows the social screens' dialogs and notices, and puts together short texts whose order depends
 * on the language. Server codes are turned into messages here: a known refusal to join is looked
 * up in a table and shown as a dialog or a notice, and other codes go to the general error popup.
 */
#include "social/common/Prompts.h"

#include "framework/screens/IUIManagement.h"
#include "framework/utility/StringExtensions.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/ShowMessage.h"
#include "player/api/Localized.h"
#include "social/common/SocialServices.h"
#include "social/common/TeamRules.h"

namespace yumbo::social {
namespace {

// A refusal needs just a code and a message. The title decides its form, and the place counts only
// for a notice.
struct JoinRefusal {
    HttpStatusCode code;
    const char* messageKey;
    const char* dialogTitleKey = nullptr;  // without one, a notice
    MessagePopUpPlace place = MessagePopUpPlace::Mid;
};

// The first entry with the code wins, so each code should stand here once. Accepted is listed too:
// an application that was registered has not made the player a member yet.
constexpr JoinRefusal kJoinRefusals[] = {
    {HttpStatusCode::Accepted, "YourRequestHasBeenRegistered", "MembershipRequest"},
    {HttpStatusCode::NoContent, "ThisTeamNoExists"},
    {HttpStatusCode::AlreadyReported, "YouHaveAlreadyRequest"},
    {kRemovedEarlierCode, "Alreadypullyouout"},
    {kRequestDeniedCode, "deniedRequest"},
    {kTeamFullCode, "TheTeamCapacityFull"},
    {SAME_TEAM_CODE, "YouAreMember", "YouHaveTeam"},
    {TEAM_LEVEL_HIGHER, "LowLevel"},
    // A closed team's list of applications is full, until its leader answers some. The notice stands at the top, clear
    // of the page that the player comes back to.
    {HttpStatusCode::TooManyRequests, "TooManyApplications", nullptr, MessagePopUpPlace::Up},
};

}  // namespace

// The keys are taken by value because the coroutine may wait for the screen after the caller's
// strings are gone.
Task<> ShowSuccess(std::string titleKey, std::string messageKey) {
    const auto screen = co_await Screens().ShowAsync<IInternetConnectionScreen>(IInternetConnectionScreen::ScreenName);
    screen->Init(true, Localized(titleKey), Unshaped(messageKey), {}, {});
}

// The title is a key but the message is finished text, so that callers can fill in figures first,
// as the chat's report does. Answering no runs nothing.
Task<> AskYesOrNo(std::string titleKey, std::string message, Callback<> onYes) {
    const auto screen = co_await Screens().ShowAsync<IMessageYesNoScreen>(IMessageYesNoScreen::ScreenName);
    screen->Init(Localized(titleKey), message, Localized("Yes"), Localized("No"), onYes, {});
}

std::string Unshaped(std::string_view key) { return Texts().GetTermTranslationNoneToRorevuz(key); }

// With "A", "B" and ": " this gives "A: B", and "B: A" in a right-to-left language. The separator
// is never turned round, so a caller with a lopsided one must choose it by direction.
std::string InReadingOrder(std::string_view first, std::string_view second, std::string_view separator) {
    if (Texts().IsRTL()) std::swap(first, second);
    return fmt::format("{}{}{}", first, separator, second);
}

std::string NameAndFact(std::string_view name, std::string_view fact) {
    // These Japanese and Korean honorifics are written onto the name, so a fact that begins with
    // one follows without a blank: "Ken" and "さん" give "Kenさん".
    const bool takesSuffix = fact.starts_with("さん") || fact.starts_with("님");
    return InReadingOrder(name, fact, takesSuffix ? "" : " ");
}

// Markup needs a real "<" to open a tag. The replacement looks much the same, so the name stays
// readable.
std::string WithoutTags(std::string_view name) { return StringExtensions::Replace(name, "<", "‹"); }

void ExplainJoinFailure(HttpStatusCode code) {
    // When nothing matches, the result is the table's end, which must be ruled out before the
    // entry is read.
    const auto* refusal = std::ranges::find(kJoinRefusals, code, &JoinRefusal::code);
    if (refusal == std::end(kJoinRefusals)) {
        Menu().ShowHttpErrorPopup(code);
    } else if (refusal->dialogTitleKey) {
        // SAME_TEAM_CODE comes here, titled "YouHaveTeam"; NoContent has no title and becomes a
        // notice in the middle.
        ShowMessage(refusal->dialogTitleKey, refusal->messageKey, "Ok", {.closePreviouseScreen = true});
    } else {
        Notify(refusal->messageKey, refusal->place);
    }
}

void ExplainNameFailure(HttpStatusCode code) {
    // This one code has a message of its own for names; the others are explained in general terms.
    if (code == HttpStatusCode::NotAcceptable) return Refuse("NikeNameLimit");
    Menu().ShowHttpErrorPopup(code);
}

}  // namespace yumbo::social
