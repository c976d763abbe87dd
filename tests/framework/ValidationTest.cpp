/*
 * Runs tables of inputs through the validator and compares both its answer and the notices it puts
 * on a fake main menu, so a refusal with the wrong message fails as surely as a wrong answer. The
 * fixture wires the menu into the service locator, and one shared checker walks the tables. The
 * last tests go below the validator, to the word filter and the character filter, and replace the
 * word list asset to see how its absence is handled.
 */
#include "framework/FakeMainMenu.h"
#include "framework/utility/Regex.h"
#include "framework/validation/BadWordFilter.h"
#include "framework/validation/RegexLib.h"
#include "framework/validation/ValidatingManager.h"
#include "player/localization/LocalizeDetect.h"
#include "support/FrameworkTest.h"
#include "support/HiddenNames.h"

namespace yumbo {
namespace {

using enum MessagePopUpPlace;

// These two stand where a notice's key would, so neither may equal a real key.
constexpr const char* kAccepted = "accepted";
constexpr const char* kSilent = "refused without a notice";

struct Case {
    std::string input;
    std::string outcome;  // a notice's key, or one of the two above
    // Every refusal stands at the top, clear of the form.
    MessagePopUpPlace place = Up;
};

class ValidationTest : public FrameworkTest {
protected:
    // The members are already built when this body runs. The menu is registered before the
    // validator is initialised, so that the notices end up in the fake.
    ValidationTest() {
        CServiceLocator::Register<IMainMenuManagement>(&menu);
        validator.Initialize();
    }

    // Compares the whole list of notices, so a refusal must give exactly one, at the expected
    // place, while an accepted input and a silent refusal must give none. The list is cleared
    // before each case; otherwise a notice from one row would fail the next.
    void Check(const std::function<bool(const std::string&)>& isValid, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            menu.notices.clear();
            EXPECT_EQ(isValid(c.input), c.outcome == kAccepted) << c.input;
            std::vector<FakeMainMenu::Notice> expected;
            if (c.outcome != kAccepted && c.outcome != kSilent) {
                expected.emplace_back(texts.GetTermTranslation(c.outcome), c.place);
                // If the key had no translation, an equally empty notice would match it and the
                // case would pass for nothing.
                EXPECT_NE(expected[0].first, "") << c.outcome << " has no text";
            }
            EXPECT_EQ(menu.notices, expected) << c.input;
        }
    }

    LocalizeDetect texts;
    FakeMainMenu menu;
    ValidatingManager validator;
};

TEST_F(ValidationTest, Names) {
    // Length is judged on what would be seen. Tags and outer spaces don't count, so "<b>éé</b>  "
    // has two characters, though its letters take four bytes. The name with four inner spaces has
    // 23 characters and passes the limit of 20 only because a run of spaces counts as one at most:
    // 9 + 1 + 10. Bytes that are not UTF-8 are refused as too short instead of raising an error.
    Check([&](const std::string& name) { return validator.IsNameInputValid(name, LanguageType::English); },
          {{" \u00A0", "Younotenteryourname"},
           {"ab", "TheNameMustBeMore3"},
           {"<b>éé</b>  ", "TheNameMustBeMore3"},
           {"<b>Ann</b>", kAccepted},
           {"Ann</B>", "InvalidUserName"},
           {"a_b", "InvalidUserName"},
           {"Big Sh1t", "InvalidUserName"},
           {"abcdefghi    jklmnopqrs", kAccepted},
           {std::string(21, 'a'), "TheNameMustBeMore20"},
           {"\xFF\xFE", "TheNameMustBeMore3"}});
}

// As the server judges them, so that the game never sends a name that the server would refuse.
TEST_F(ValidationTest, NamesThatWouldShowOtherwiseThanTypedAreRefused) {
    std::vector<Case> names;
    for (const char* name : kHidingNames) names.push_back({name, "InvalidUserName"});
    for (const char* name : kShowingNames) names.push_back({name, kAccepted});
    // One table serves both kinds of name, so a rule changed for only one of them shows up here.
    Check([&](const std::string& name) { return validator.IsNameInputValid(name, LanguageType::English); }, names);
    Check([&](const std::string& name) { return validator.IsTeamNameInputValid(name, LanguageType::Frsi); }, names);
}

TEST_F(ValidationTest, TeamNames) {
    // An empty name is refused silently, but one of spaces gets a notice. The limit is inclusive:
    // 30 letters pass, 31 do not.
    Check([&](const std::string& name) { return validator.IsTeamNameInputValid(name, LanguageType::English); },
          {{"", kSilent},
           {"   ", "youneedatleast3character"},
           {std::string(30, 'a'), kAccepted},
           {std::string(31, 'a'), "TeamNameMaxLength"},
           {"Tom & Tim", "InvalidUserName"}});
}

TEST_F(ValidationTest, Messages) {
    // Dots or spaces between the letters don't hide a listed word. The language decides which
    // lists apply: the German word passes here.
    Check([&](const std::string& text) { return validator.IsTextInputValid(text, LanguageType::Portugu); },
          {{" ", kSilent},
           {"Olá, equipa! :)", kAccepted},
           {"a {b", "invalidText"},
           {"que M.E.R.D.A", "invalidText"},
           {"f u c k", "invalidText"},
           {"scheisse", kAccepted}});
}

TEST_F(ValidationTest, EmailAddresses) {
    // The quoted form and the address literal are valid, if rare. In the fourth row the backslash
    // escapes the closing quote, so the quoted part never ends. The row with a line feed guards
    // against a pattern whose end anchor also matches before a final line break. A letter of
    // another script has a notice of its own.
    Check([&](const std::string& email) { return validator.IsEmailInputlValid(email); },
          {{" ", "EmptyFields"},
           {"Ann.Lee+1/2@Mail.example.org", kAccepted},
           {R"("a b"@[10.0.0.1])", kAccepted},
           {R"("a\"@example.org)", "EmailFormatWrong"},
           {"a..b@example.org", "EmailFormatWrong"},
           {"a.@example.org", "EmailFormatWrong"},
           {"a@example.c", "EmailFormatWrong"},
           {"a@example.org\n", "EmailFormatWrong"},
           {"aسb@example.org", "ThatHeHasRorevuz"}});
}

TEST_F(ValidationTest, Passwords) {
    // The password is passed as its own repeat, so that only the rules for the password itself can
    // refuse it. The last row has six characters, enough for the length rule, and so shows that
    // the script is what is refused.
    Check([&](const std::string& password) { return validator.IsPasswordInputlValid(password, password); },
          {{"", "EmptyFields"},
           {"12345", "PassTheLengthOfPassword"},
           {"123456", kAccepted},
           {"123:456", "ThePasswordIsUnauthorized"},
           {"12345س", "ChangeInenglish"}});
    // The two differ only in the case of one letter, so the comparison must be exact.
    Check([&](const std::string& repeat) { return validator.IsPasswordInputlValid("secret", repeat); },
          {{"Secret", "RepeatIncorrectCode"}});
}

TEST_F(ValidationTest, AListedWordIsRefusedWithItsLookAlikesButNotInsideLongerWords) {
    // The German pattern is an unclosed group, yet building the filter must not throw; the error
    // is due only when that language is checked.
    const BadWordFilter filter(
        {.en = {.justWord = {"tot", "çay"}, .wholeSentence = {"gohome"}}, .de = {.regex = {"("}}});
    // Case, digits that resemble letters (0 for o, 7 for t) and dots are seen through. The last
    // text is caught by the sentence list, which ignores spaces: "go ho me" becomes "gohome".
    for (const char* text : {"tot", "a T0T!", "7o7", "t.o.t", "ÇAY", "please go ho me"}) {
        EXPECT_FALSE(filter.IsWordValid(text, "EN")) << text;
    }
    // A word from the word list has to stand alone, and spaces do separate words there: "t o t" is
    // three words, not one.
    for (const char* text : {"tots", "to", "t o t", "atot"}) EXPECT_TRUE(filter.IsWordValid(text, "en")) << text;
    // A language without lists refuses nothing.
    EXPECT_TRUE(filter.IsWordValid("tot", "xx"));
    EXPECT_THROW(filter.IsWordValid("a", "de"), RegexError);
}

TEST_F(ValidationTest, TheShippedListsLetOrdinaryChatThrough) {
    // The sentence is full of near misses: "pass" and "class" contain shorter words, and "this
    // hit" reads differently once its space is dropped.
    for (const char* language : {"fa", "en", "tr", "it", "fr", "pt", "de", "es"}) {
        EXPECT_TRUE(BadWordFilter::GetFilter().IsWordValid("Good luck, this hit helps us pass class five", language))
            << language;
    }
}

TEST_F(ValidationTest, MissingListsFailTheCheckAndAreLookedForAgain) {
    Assets::Remove(Assets::kResources, "bad_words");
    // Missing lists must raise an error, not pass the text as clean or refuse it. The failure must
    // not be remembered either, since the same validator has to find the asset added next.
    EXPECT_THROW(validator.IsTextInputValid("tot", LanguageType::Japanes), std::runtime_error);
    Assets::Add<std::string>(Assets::kResources, "bad_words", R"({"en":{"justWord":["tot"]}})");
    EXPECT_FALSE(validator.IsTextInputValid("t0t", LanguageType::Japanes));
}

TEST_F(ValidationTest, OnlySupportedCharactersAreKept) {
    // Unsupported characters are dropped one by one, not the whole text, and the two spaces come
    // out as one. The backslash stays, as both literals are raw.
    EXPECT_EQ(RegexLib::GetAvailableCharacters(R"(a"#<>[]^{}|  ж\`~_=é₽)"), R"(a \`~_=é₽)");
    EXPECT_FALSE(ValidatingManager::IsValidateWithSupportedChars("a#"));
}

}  // namespace
}  // namespace yumbo
