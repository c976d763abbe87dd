/*
 * Follows localised texts from files on disk to labels on screen. The fixture writes an English
 * and a Farsi file, Table() reads them into a table, and a LocalizeDetect made from that table
 * answers lookups and holds the current language. Free functions such as Localized take no table,
 * so the tests that call them first create a LocalizeDetect and keep it alive. The language choice
 * is also stored in the preferences, which the tests of the restart and of the unknown language
 * rely on.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Node.h"
#include "look/Words.h"
#include "player/api/Localized.h"
#include "player/localization/LocalizeDetect.h"
#include "player/localization/LocalizeGroup.h"
#include "player/localization/TextFiles.h"
#include "player/localization/convertLocalizeDataToExcel.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public WorldTest {
protected:
    LocalizationTest() {
        WriteTexts("a/English.txt", "# A comment\r\n\r\nLevel = Level {0} of {1}\r\nSum=1 + 1 = 2\\nRight?\r\n");
        // Sum is left out here on purpose of the test for missing texts, which looks it up in this
        // language.
        WriteTexts("a/Frsi.txt", "Level = \u0628\u06CC {0}");
    }

    void WriteTexts(const char* name, const char* lines) const {
        files::WriteAtomically(textFolder.Path() / name, lines);
    }

    // The files are read anew on each call, so texts that a test writes beforehand are included.
    // Problems found while reading are dropped here, and Init comes after the terms are set
    // because it checks them.
    LocalizeDataCollection Table() const {
        LocalizeDataCollection table;
        table._terms = ReadTextFiles(textFolder.Path()).terms;
        table.Init();
        return table;
    }

    TemporaryFolder textFolder;
};

// A key defined twice names both places, whether in one language or, since a key belongs to one feature, in another
// language of another feature. The first keeps its text.
TEST_F(LocalizationTest, FaultyLinesAndFilesAreReportedWithTheirPlace) {
    WriteTexts("b/English.txt", "Fine = Yes\nLevel = Again\nno sign\n");
    WriteTexts("b/Frsi.txt", "Sum = \u062F\u0648");
    WriteTexts("b/Klingon.txt", "Fine = HIja");
    EXPECT_THAT(
        ReadTextFiles(textFolder.Path()).problems,
        ElementsAre("b/English.txt:2: the key Level already has a text at a/English.txt:3",
                    HasSubstr("b/English.txt:3"), "b/Frsi.txt:1: the key Sum belongs to the feature of a/English.txt:4",
                    HasSubstr("Klingon")));
    EXPECT_EQ(Table().Translate("Level", LanguageType::English), "Level {0} of {1}");
    // Read from a feature's own folder, its files are of one feature.
    EXPECT_THAT(ReadTextFiles(textFolder.Path() / "a").problems, testing::IsEmpty());
    // The text is split at the first equals sign only, and the two characters backslash and n
    // become a line break.
    EXPECT_EQ(Table().Translate("Sum", LanguageType::English), "1 + 1 = 2\nRight?");

    LocalizeDataCollection twice = Table();
    // The reader has already dropped repeated keys, so the duplicate is put in by hand to reach
    // the check in Init.
    twice._terms.push_back(twice._terms.front());
    EXPECT_THROW(twice.Init(), std::runtime_error);
}

TEST_F(LocalizationTest, MissingTextsWarnAndNoLanguageStandsIn) {
    LocalizeDetect texts(Table());
    texts.SetCurrentLanguage(LanguageType::Frsi);
    // The key has an English text, yet the result is empty rather than that text.
    EXPECT_EQ(texts.GetTermTranslation("Sum"), "");
    EXPECT_TRUE(Logged("Localization -> key:Sum has not content for language:Frsi!"));
    EXPECT_EQ(texts.GetTermTranslation("Nope"), "");
    EXPECT_TRUE(Logged("Localization -> key:Nope was not found!"));
    EXPECT_FALSE(texts.GetLocalizedSprite(""));
    EXPECT_TRUE(Logged("Localization Image -> key is empty or null!"));
}

TEST_F(LocalizationTest, TextsAreShapedThenFilledThenGivenTheirDigits) {
    LocalizeDetect texts(Table());
    // The first argument itself looks like a placeholder. It must stay as it is: {0} becomes
    // "{1}", and only the pattern's own {1} becomes 280.
    EXPECT_EQ(Localized("Level", "{1}", 280), "Level {1} of 280");

    texts.SetCurrentLanguage(LanguageType::Frsi);
    // The two letters come out in their joined forms and in drawing order, which moves the number
    // to the left. The digits of 12 are translated but not reversed.
    EXPECT_EQ(Localized("Level", 12), "\u0661\u0662 \uFBFD\uFE91");
    EXPECT_EQ(LocalizedNumber("1:2"), "\u0661:\u0662");
    // The placeholder comes through shaping intact, so it can still be filled afterwards.
    EXPECT_EQ(texts.GetTermTranslation("Level"), " {0}\uFBFD\uFE91");
    // This variant returns the text as written in the file, in reading order and with unjoined
    // letters.
    EXPECT_EQ(texts.GetTermTranslationNoneToRorevuz("Level"), "\u0628\u06CC {0}");
}

TEST_F(LocalizationTest, ThousandsAreSetApartAsTheLanguageDoes) {
    LocalizeDetect texts(Table());
    // The words are created once and displayed twice. The language is looked up at display, so the
    // same object follows the change.
    const look::Words score = look::Grouped(1'234'567);
    EXPECT_EQ(score.Display(), "1,234,567");
    texts.SetCurrentLanguage(LanguageType::German);
    EXPECT_EQ(score.Display(), "1.234.567");
}

TEST_F(LocalizationTest, ChoiceRefreshesViewsAndSurvivesARestart) {
    {
        LocalizeDetect texts(Table());
        int refreshes = 0;
        texts.OnLocalize().Add(Unowned([&] { ++refreshes; }));
        texts.SetCurrentLanguage(LanguageType::Arabic);
        texts.SetCurrentLanguage(LanguageType::Arabic);
        // Choosing the language that is already current notifies the listeners again.
        EXPECT_EQ(refreshes, 2);
    }
    // The scope above has ended the first LocalizeDetect, so after the restart Arabic can come
    // only from what was stored.
    world->Quit();
    RestartWorld();
    const LocalizeDetect texts(Table());
    EXPECT_EQ(texts.CurrentLanguage(), LanguageType::Arabic);
    EXPECT_TRUE(LocalizeDetect::IsRight2Left());
}

TEST_F(LocalizationTest, GroupFollowsTheLanguageBothWays) {
    LocalizeDetect texts(Table());
    Node& screen = Node::Create("Screen");
    // The title lies outside the screen node and is reached through its key in the group's list,
    // while the count is found as a child of the screen.
    auto& title = Node::Create("Title").Add<ui::Label>();
    // The same number stands inside the markup tag and in the text, to show that only the latter
    // changes its digits.
    auto& count = Node::Create("Count", &screen).Add<ui::Label>(TextStyle{}, "<size=12>12");
    auto& group = screen.Add<LocalizeGroup>();
    group.ListLocalizeTextMesh = {{"Level", title}};
    group.ListLocalizeOnlyNumberDetect = {{.DoChild = screen}};
    RunFrames();
    EXPECT_EQ(title.Text(), "Level {0} of {1}");

    texts.SetCurrentLanguage(LanguageType::Frsi);
    EXPECT_EQ(title.Text(), texts.GetTermTranslation("Level"));
    EXPECT_EQ(count.Text(), "<size=12>\u0661\u0662");
    // The digits must turn back too, from the translated ones that the label holds by now.
    texts.SetCurrentLanguage(LanguageType::English);
    EXPECT_EQ(count.Text(), "<size=12>12");
}

TEST_F(LocalizationTest, UnknownStoredLanguageBecomesEnglish) {
    // A number equal to the count of languages stands for none of them.
    Preferences::SetInt("LCID", kLanguageCount);
    EXPECT_EQ(LocalizeDetect(Table()).CurrentLanguage(), LanguageType::English);
}

TEST_F(LocalizationTest, ExportListsEnglishAndFarsi) {
    const auto file = textFolder.Path() / "export.csv";
    ASSERT_TRUE(convertLocalizeDataToExcel::Convert(Table(), file));
    // The Farsi column keeps the reading order of the file, not the shaped text that labels show.
    EXPECT_THAT(files::Read(file).value(),
                testing::StartsWith("Key , En, Fa\nLevel,Level {0} of {1},\u0628\u06CC {0}\n"));
}

}  // namespace
}  // namespace yumbo
