// Counts beside nouns: the plural rules, the forms in every language's texts, and the figures around them.
#include <map>

#include "engine/core/Device.h"
#include "events/view/EventPurchase.h"
#include "framework/utility/TextUtillity.h"
#include "look/Localizer.h"
#include "look/Words.h"
#include "player/api/PluralRules.h"
#include "player/localization/LocalizeDetect.h"
#include "player/localization/TextFiles.h"
#include "social/chat/ItemChatMessage.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using enum LanguageType;
using enum PluralCategory;

// The units that follow a count on timers, badges and chat ages; "DayAgo" is the chat's own.
constexpr std::array kCountedKeys{"Day", "DayAgo", "HourAgo", "MinutesAgo", "Seconds"};

// Each count separates some rules: 11 and 21 differ in Russian, 2 has a form of its own in Arabic,
// 3 and 11 differ there too, and a million takes Many in French, Italian, Spanish and Portuguese.
constexpr std::array<int64_t, 8> kCounts{0, 1, 2, 3, 11, 21, 100, 1'000'000};

// Written from the common cardinal rules, one column a count of kCounts.
const std::map<LanguageType, std::array<PluralCategory, 8>> kExpectedCategories{
    {English, {Other, One, Other, Other, Other, Other, Other, Other}},
    {German, {Other, One, Other, Other, Other, Other, Other, Other}},
    {Dutch, {Other, One, Other, Other, Other, Other, Other, Other}},
    {Turkish, {Other, One, Other, Other, Other, Other, Other, Other}},
    {Italian, {Other, One, Other, Other, Other, Other, Other, Many}},
    {Spanish, {Other, One, Other, Other, Other, Other, Other, Many}},
    {French, {One, One, Other, Other, Other, Other, Other, Many}},
    {Portugu, {One, One, Other, Other, Other, Other, Other, Many}},
    {Frsi, {One, One, Other, Other, Other, Other, Other, Other}},
    {Russian, {Many, One, Few, Few, Many, One, Many, Many}},
    {Arabic, {Zero, One, Two, Few, Many, Many, Other, Other}},
    {ChineseSimplified, {Other, Other, Other, Other, Other, Other, Other, Other}},
    {ChineseTraditional, {Other, Other, Other, Other, Other, Other, Other, Other}},
    {Japanes, {Other, Other, Other, Other, Other, Other, Other, Other}},
    {Korean, {Other, Other, Other, Other, Other, Other, Other, Other}},
};

// Works on the texts that LocalizeDataCollection::Load() delivers rather than on a small table
// made for the test, so the tests check the wording itself as well as the code.
class PluralFormsTest : public WorldTest {
protected:
    // CountInWords is given no language and goes by the current one, so it has to be set first.
    // The choice stays in force after the call.
    std::string InWords(LanguageType language, const char* key, int64_t count) {
        texts.SetCurrentLanguage(language);
        return look::CountInWords(key, count);
    }

    LocalizeDetect texts{LocalizeDataCollection::Load()};
};

TEST_F(PluralFormsTest, EveryLanguageChoosesTheFormOfItsRules) {
    // A language added without a row above fails here instead of going untested.
    ASSERT_EQ(kExpectedCategories.size(), size_t{kLanguageCount});
    for (const auto& [language, categories] : kExpectedCategories) {
        for (size_t i = 0; i < kCounts.size(); ++i) {
            // The categories are compared by name so that a failure prints words rather than
            // numbers.
            EXPECT_EQ(CategoryName(PluralOf(language, kCounts[i])), CategoryName(categories[i]))
                << EnumName(language) << " " << kCounts[i];
        }
    }
}

// A form that is missing would fall back to "other" without a word, so each one that a count below a thousand reaches
// must be written, and none that it never reaches.
TEST_F(PluralFormsTest, EveryCountedUnitHasTheFormsOfItsLanguageAndNoOthers) {
    // Reads the text files directly, because a lookup through the table would hide a missing form
    // behind the fallback.
    const TextFiles files = ReadTextFiles(Device::AssetFolder() / "texts");
    const auto has = [&files](const std::string& key, LanguageType language) {
        const auto term = std::ranges::find(files.terms, key, &Term::key);
        // A key that does not exist and a key without a text in this language both count as
        // missing.
        return term != files.terms.end() && term->In(language);
    };
    for (LanguageType language : kAllLanguages) {
        std::set<PluralCategory> reached;
        // Stopping below a thousand leaves out the Many that French, Italian, Spanish and
        // Portuguese use for a million, so their texts are required not to have that form.
        for (int64_t count = 0; count < 1'000; ++count) reached.insert(PluralOf(language, count));
        // Other is the fallback and is therefore required everywhere, even in Russian, where the
        // whole numbers listed above take One, Few or Many.
        reached.insert(Other);
        for (const char* key : kCountedKeys) {
            // Relies on the categories being numbered from 0 with Other as the last. One added
            // after Other would not be visited.
            for (int category = 0; category <= static_cast<int>(Other); ++category) {
                const auto form = static_cast<PluralCategory>(category);
                // Each form is a key of its own: the unit, a number sign and the name of the
                // category.
                const std::string name = fmt::format("{}#{}", key, CategoryName(form));
                // Comparing for equality catches both mistakes, a form that is reached but not
                // written and one that is written but not reached.
                EXPECT_EQ(has(name, language), reached.contains(form)) << name << " in " << EnumName(language);
            }
        }
    }
}

TEST_F(PluralFormsTest, ACountOfDaysTakesTheRightFormInEveryLanguageThatHasForms) {
    struct Case {
        LanguageType language;
        // The order must match that of kShown below, as the two arrays are walked with one index.
        std::array<const char*, 6> days;  // 0, 1, 2, 3, 11 and 100
    };
    // Only the first row names its type, and the others are converted to it. In the Arabic row 1
    // and 2 are written as words without a figure, so the count does not appear in every text.
    for (const auto& [language, days] : {
             Case{English, {"0 days", "1 day", "2 days", "3 days", "11 days", "100 days"}},
             {German, {"0 Tage", "1 Tag", "2 Tage", "3 Tage", "11 Tage", "100 Tage"}},
             {Dutch, {"0 dagen", "1 dag", "2 dagen", "3 dagen", "11 dagen", "100 dagen"}},
             {French, {"0 jour", "1 jour", "2 jours", "3 jours", "11 jours", "100 jours"}},
             {Italian, {"0 giorni", "1 giorno", "2 giorni", "3 giorni", "11 giorni", "100 giorni"}},
             {Spanish, {"0 días", "1 día", "2 días", "3 días", "11 días", "100 días"}},
             {Portugu, {"0 dia", "1 dia", "2 dias", "3 dias", "11 dias", "100 dias"}},
             {Russian, {"0 дней", "1 день", "2 дня", "3 дня", "11 дней", "100 дней"}},
             {Arabic, {"0 يوم", "يوم واحد", "يومين", "3 أيام", "11 يومًا", "100 يوم"}},
             {Turkish, {"0 gün", "1 gün", "2 gün", "3 gün", "11 gün", "100 gün"}},
             {Frsi, {"0 روز", "1 روز", "2 روز", "3 روز", "11 روز", "100 روز"}},
             {ChineseSimplified, {"0天", "1天", "2天", "3天", "11天", "100天"}},
             {Japanes, {"0日", "1日", "2日", "3日", "11日", "100日"}},
             {Korean, {"0일", "1일", "2일", "3일", "11일", "100일"}},
         }) {
        constexpr std::array<int64_t, 6> kShown{0, 1, 2, 3, 11, 100};
        for (size_t i = 0; i < days.size(); ++i)
            EXPECT_EQ(InWords(language, "Day", kShown[i]), days[i]) << EnumName(language) << " " << kShown[i];
    }
    // Russian goes by the last digits: 21 takes the same form as 1, and 24 the same as 2 and 3,
    // while 11 in the row above does not follow 1.
    EXPECT_EQ(InWords(Russian, "Day", 21), "21 день");
    EXPECT_EQ(InWords(Russian, "Day", 24), "24 дня");
    // 5 falls under Few, which keeps the figure, while the form for 2 on the next line is a dual
    // that says the number by itself.
    EXPECT_EQ(InWords(Arabic, "MinutesAgo", 5), "5 دقائق");
    EXPECT_EQ(InWords(Arabic, "HourAgo", 2), "ساعتين");
}

TEST_F(PluralFormsTest, ChineseAndJapaneseWriteCountsAndUnitsTogether) {
    // Two units in one age show the joints: between figure and unit, between the parts, and before
    // the word for "ago". Korean keeps blanks at the last two, Chinese and Japanese at none.
    const TimeSpan age = TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5);
    for (const auto& [language, days, ago] : {std::tuple{ChineseSimplified, "6天", "2小时5分钟前"},
                                              {ChineseTraditional, "6天", "2小時5分鐘前"},
                                              {Japanes, "6日", "2時間5分前"},
                                              {Korean, "6일", "2시간 5분 전"},
                                              {Russian, "6 дней", "2 ч 5 мин назад"},
                                              {English, "6 days", "2 hr 5 min ago"}}) {
        texts.SetCurrentLanguage(language);
        // Six full days leave no smaller unit over, so the timer shows the days alone.
        EXPECT_EQ(TextUtillity::RemainTime(TimeSpan::FromDays(6)), days) << EnumName(language);
        EXPECT_EQ(GetTimeSend(age), ago) << EnumName(language);
    }
}

// After "vor" German takes the dative, while a timer's count stays in the nominative.
TEST_F(PluralFormsTest, GermanChatAgesTakeTheDativeAndTimersTheNominative) {
    texts.SetCurrentLanguage(German);
    // The case shows from 2 on: "2 Tagen" after "vor" but "2 Tage" on a timer. For 1 both are "1
    // Tag", and the abbreviations h and min stay the same.
    for (const auto& [count, daysAgo, hoursAgo, minutesAgo, daysLeft] :
         {std::tuple{1, "vor 1 Tag", "vor 1 h", "vor 1 min", "1 Tag"},
          {2, "vor 2 Tagen", "vor 2 h", "vor 2 min", "2 Tage"},
          {5, "vor 5 Tagen", "vor 5 h", "vor 5 min", "5 Tage"}}) {
        // The age and the timer use separate keys for days, DayAgo and Day, which is what lets the
        // endings differ.
        EXPECT_EQ(GetTimeSend(TimeSpan::FromDays(count)), daysAgo);
        EXPECT_EQ(GetTimeSend(TimeSpan::FromHours(count)), hoursAgo);
        EXPECT_EQ(GetTimeSend(TimeSpan::FromMinutes(count)), minutesAgo);
        EXPECT_EQ(TextUtillity::RemainTime(TimeSpan::FromDays(count)), daysLeft);
    }
    const TimeSpan age = TimeSpan::FromDays(2) + TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4);
    // "vor" is written once for the whole age, before the first of the three parts.
    EXPECT_EQ(GetTimeSend(age), "vor 2 Tagen 3 h 4 min");
    texts.SetCurrentLanguage(Russian);
    // Russian puts its word for "ago" after the count, so the language's own text decides the
    // place and not the code that joins the parts.
    EXPECT_EQ(GetTimeSend(TimeSpan::FromDays(5)), "5 дней назад");
}

// Every three digits take the language's own mark; in Arabic and Farsi that is the digit-group mark, not a comma.
TEST_F(PluralFormsTest, GroupedPricesUseTheLanguagesOwnMark) {
    // The expected prices are in the digits of the language. 1,290,000 needs two marks, which
    // shows that grouping goes on past the first thousand, and the Russian mark is a no-break
    // space, which keeps a price on one line.
    for (const auto& [language, figure, price] :
         {std::tuple{English, 12'900, "12,900"},
          {Japanes, 12'900, "12,900"},
          {ChineseSimplified, 1'234'567, "1,234,567"},
          {German, 12'900, "12.900"},
          {Russian, 12'900, "12\u00A0900"},
          {Arabic, 12'900, "\u0661\u0662\u066C\u0669\u0660\u0660"},
          {Arabic, 1'290'000, "\u0661\u066C\u0662\u0669\u0660\u066C\u0660\u0660\u0660"},
          {Frsi, 15'280, "\u0661\u0665\u066C\u0662\u0668\u0660"}}) {
        texts.SetCurrentLanguage(language);
        // There are two ways to the same text: grouping first and translating the digits of the
        // result, or Grouped, which does both. They must agree.
        EXPECT_EQ(look::Digits(GroupedPrice(figure)).Display(), price) << EnumName(language) << " " << figure;
        EXPECT_EQ(look::Grouped(figure).Display(), price) << EnumName(language) << " " << figure;
    }
    texts.SetCurrentLanguage(English);
    // Below a thousand there is no group to set apart and so no mark.
    EXPECT_EQ(GroupedPrice(900), "900");
}

// A unit follows the figure where the language writes it so, as German, French, Italian, Spanish, Russian, Turkish and
// the CJK languages do; a sign-like "Cr" stands before it in English, Dutch and Brazilian Portuguese.
TEST_F(PluralFormsTest, EachLanguagePlacesTheCurrencyUnitOfAPrice) {
    // The figure is passed in as "12,900" for every language, and its comma is exchanged for the
    // language's own mark, as in "12.900 Cr".
    const std::map<LanguageType, const char*> kPrices{
        {English, "Cr 12,900"},           {Dutch, "Cr 12.900"},
        {Portugu, "Cr 12.900"},           {German, "12.900 Cr"},
        {French, "12\u00A0900 Cr"},       {Italian, "12.900 Cr"},
        {Spanish, "12.900 Cr"},           {Russian, "12\u00A0900 кр."},
        {Turkish, "12.900 Kredi"},        {ChineseSimplified, "12,900点"},
        {ChineseTraditional, "12,900點"}, {Japanes, "12,900クレジット"},
        {Korean, "12,900 크레딧"},
    };
    // The unit itself is a translated text, so it may be a sign, an abbreviation or a whole word,
    // and its place is checked along with it.
    for (const auto& [language, price] : kPrices) {
        texts.SetCurrentLanguage(language);
        EXPECT_EQ(look::PriceWithUnit("CurrencyUnit", " ", "12,900").Display(), price) << EnumName(language);
    }
    // Every blank of the order is the caller's gap; a language that writes none keeps none.
    for (const auto& [language, price] : {std::tuple{English, "Cr  12,900"},
                                          {German, "12.900  Cr"},
                                          {Russian, "12\u00A0900  кр."},
                                          {ChineseTraditional, "12,900點"}}) {
        texts.SetCurrentLanguage(language);
        // With a gap of two blanks the languages that separate unit and figure show both, while
        // Traditional Chinese still shows none.
        EXPECT_EQ(look::PriceWithUnit("CurrencyUnit", "  ", "12,900").Display(), price) << EnumName(language);
    }
    // Right to left the figure is read first, so it is drawn at the right of the unit.
    constexpr std::string_view kFigure = " \u0661\u0662\u066C\u0669\u0660\u0660";
    // These two are checked in parts, because the unit is shaped for display and its expected form
    // is computed rather than written out.
    for (LanguageType language : {Arabic, Frsi}) {
        texts.SetCurrentLanguage(language);
        const std::string shown = look::PriceWithUnit("CurrencyUnit", " ", "12,900").Display();
        // The string is in drawing order from left to right, so a figure at the right is at its
        // end, with the gap before it.
        EXPECT_TRUE(shown.ends_with(kFigure)) << shown;
        // What remains in front of the figure must be exactly the shaped unit. TextOf supplies the
        // unshaped text, and Shape turns it into what is drawn.
        EXPECT_EQ(shown.substr(0, shown.size() - kFigure.size()), texts.Shape(texts.TextOf("CurrencyUnit")));
    }
    // The 13 languages of the map and the two right-to-left ones make up the full number, so a new
    // language without an expected price fails here.
    EXPECT_EQ(kPrices.size() + 2, size_t{kLanguageCount});
}

}  // namespace
}  // namespace yumbo
