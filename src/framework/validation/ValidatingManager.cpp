/*
 * Judges typed names, messages, e-mail addresses and passwords through chains of tests that end at
 * the first failure, so the player gets one notice at a time. Most failures end in Refuse, which
 * shows the notice and supplies the false result. Player and team names are cleaned first, differ
 * in their length limits and then share the last tests. Only the judgement is returned, so a
 * caller that goes on to use a name still holds it as typed.
 */
#include "framework/validation/ValidatingManager.h"

#include "engine/ui/WidgetSystem.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/utility/Regex.h"
#include "framework/utility/StringExtensions.h"
#include "framework/validation/BadWordFilter.h"
#include "framework/validation/NameCharacters.h"
#include "framework/validation/RegexLib.h"
#include "player/api/CRorevuzConverter.h"
#include "player/api/Localized.h"

namespace yumbo {
namespace {

using StringExtensions::IsNullOrWhiteSpace;
using StringExtensions::Utf16Length;

// Lengths are in UTF-16 units, limits included: a cleaned name of 20 units passes and one of 21 is
// refused. A character above U+FFFF, as many emoji are, counts as two.
constexpr size_t kMinNameLength = 3;
constexpr size_t kMaxNameLength = 20;
constexpr size_t kMaxTeamNameLength = 30;
constexpr size_t kMinPasswordLength = 6;

// In these raw strings a backslash stands for itself, and the quote just inside the parentheses is
// one of the refused characters.
constexpr std::string_view INVALID_USERNAME_CHAR = R"("':&()=_;[]{}\/)";
constexpr std::string_view INVALID_TEXT_CHAR = R"("[]{})";
constexpr std::string_view kInvalidPasswordChar = "-&'/=?{}:";

// A quoted or a plain local part, then a bracketed IP address or a host name.
constexpr std::string_view kEmailPattern =
    R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@)))re"
    R"re((?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))\z)re";

// Compares single bytes, which suits UTF-8 text only while the sets hold nothing but ASCII: a
// longer character in a set would match on any one of its bytes.
bool ContainsAny(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// The codes equal the names of the language nodes in BadWordListRoot. A language without a case
// here is judged by the English list.
std::string_view WordListOf(LanguageType type) {
    switch (type) {
        case LanguageType::French: return "fr";
        case LanguageType::German: return "de";
        case LanguageType::Italian: return "it";
        case LanguageType::Portugu: return "pt";
        case LanguageType::Spanish: return "es";
        case LanguageType::Turkish: return "tr";
        case LanguageType::Frsi: return "fa";
        default: return "en";
    }
}

bool IsPolite(std::string_view text, LanguageType type) {
    return BadWordFilter::GetFilter().IsWordValid(text, WordListOf(type));
}

}  // namespace

ValidatingManager::ValidatingManager() { CServiceLocator::Register<IValidatingManager>(this); }

// Has to run before the first check that can refuse, because Refuse shows its notice through
// _mainMenu.
void ValidatingManager::Initialize() { _mainMenu = CServiceLocator::Resolve<IMainMenuManagement>(); }

bool ValidatingManager::IsNameInputValid(std::string_view name, LanguageType type) {
    if (IsNullOrWhiteSpace(name)) return Refuse("Younotenteryourname");
    // The blank test above saw the raw name, so "<b>" gets past it, is cleaned to nothing and is
    // refused here as too short.
    const std::string cleaned = RegexLib::CleanName(name);
    if (Utf16Length(cleaned) < kMinNameLength) return Refuse("TheNameMustBeMore3");
    if (Utf16Length(cleaned) > kMaxNameLength) return Refuse("TheNameMustBeMore20");
    return IsCleanedNameAllowed(cleaned, type);
}

bool ValidatingManager::IsTeamNameInputValid(std::string_view nameTeam, LanguageType type) {
    // An empty team name fails without a notice. One made of spaces goes on, is trimmed to nothing
    // and is refused as too short.
    if (nameTeam.empty()) return false;
    const std::string cleaned = RegexLib::CleanName(nameTeam);
    if (Utf16Length(cleaned) < kMinNameLength) return Refuse("youneedatleast3character");
    if (Utf16Length(cleaned) > kMaxTeamNameLength) return Refuse("TeamNameMaxLength");
    return IsCleanedNameAllowed(cleaned, type);
}

bool ValidatingManager::IsTextInputValid(std::string_view text, LanguageType type) {
    if (IsNullOrWhiteSpace(text)) return false;
    if (!IsPolite(text, type) || ContainsAny(text, INVALID_TEXT_CHAR)) return Refuse("invalidText");
    return true;
}

bool ValidatingManager::IsEmailInputlValid(std::string_view email) {
    if (IsNullOrWhiteSpace(email)) return Refuse("EmptyFields");
    // The pattern lists only lower-case letters, so case has to be ignored. It is anchored at both
    // ends, so a space before or after the address makes it fail.
    if (!Regex(kEmailPattern, Regex::Case::Ignore).IsMatch(email)) return Refuse("EmailFormatWrong");
    if (CRorevuzConverter::isRorevuz(email)) return Refuse("ThatHeHasRorevuz");
    return true;
}

bool ValidatingManager::IsPasswordInputlValid(std::string_view password, std::string_view repeatPassword) {
    if (IsNullOrWhiteSpace(password)) return Refuse("EmptyFields");
    if (Utf16Length(password) < kMinPasswordLength) return Refuse("PassTheLengthOfPassword");
    if (ContainsAny(password, kInvalidPasswordChar)) return Refuse("ThePasswordIsUnauthorized");
    // The repeat needs no tests of its own: once equal, it has passed those above too.
    if (password != repeatPassword) return Refuse("RepeatIncorrectCode");
    if (CRorevuzConverter::isRorevuz(password)) return Refuse("ChangeInenglish");
    return true;
}

// The filter only removes or shortens, so equal lengths mean that it changed nothing. "a  b"
// fails, 3 units against 4, though each of its characters is allowed; empty input passes.
bool ValidatingManager::IsValidateWithSupportedChars(std::string_view input) {
    return Utf16Length(RegexLib::GetAvailableCharacters(input)) == Utf16Length(input);
}

// Expects a name already cleaned and measured. Of VisibleLength only the presence of a result
// counts here, not the number.
bool ValidatingManager::IsCleanedNameAllowed(std::string_view name, LanguageType type) {
    // Other players would see what the server refuses to store for them.
    if (ContainsAny(name, INVALID_USERNAME_CHAR) || !NameCharacters::VisibleLength(name) || !IsPolite(name, type)) {
        return Refuse("InvalidUserName");
    }
    return true;
}

// Above the form, where the server's refusals stand, clear of its controls: in the middle or at the bottom they would
// hide the field to mend or the buttons.
bool ValidatingManager::Refuse(const std::string& messageKey) {
    _mainMenu->PopUpNotification(Localized(messageKey), MessagePopUpPlace::Up);
    Local<ui::WidgetSystem>().Refuse();
    return false;
}

}  // namespace yumbo
