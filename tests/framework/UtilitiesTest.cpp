/*
 * Checks the small helpers for time texts, dates, stored preferences, digits, replacements, phone
 * numbers, lookup by name and log lines. Most tests compare exact texts at the points where a
 * format changes or a value reaches its limit. Errors that a helper is meant to log are announced
 * before the call that causes them.
 */
#include "engine/core/Preferences.h"
#include "engine/scene/Node.h"
#include "framework/config/FSFrameworkConfig.h"
#include "framework/logging/CLog.h"
#include "framework/utility/CUtilities.h"
#include "framework/utility/DateTimeExtensions.h"
#include "framework/utility/IntToString.h"
#include "framework/utility/PreferencesExtension.h"
#include "framework/utility/Regex.h"
#include "framework/utility/RemainTimeCalculator.h"
#include "framework/utility/StringExtensions.h"
#include "framework/utility/TextUtillity.h"
#include "framework/utility/UTCTimeDate.h"
#include "player/localization/LocalizeDetect.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using UtilitiesTest = WorldTest;

TEST_F(UtilitiesTest, RemainingTimeTexts) {
    using namespace TextUtillity;
    LocalizeDetect texts;
    // Has to come before the table, because the texts are made while the table is being filled.
    ExpectError("THere is no valid time to converting text");
    // One second below a day still shows hours, and from 86,400 seconds on whole days are counted.
    // Units are cut, not rounded: 7300 seconds are 2 hours and 100 seconds and give "2 hr".
    // 400,000 seconds would be 111 hours, so the text stops at 99:59:59, here in Arabic digits.
    // 3605 seconds give 60 minutes and 5 seconds, as that format has no hours.
    const std::pair<std::string, std::string> cases[] = {
        {RemainTime(86'399), "23 :59 :59 "},
        {RemainTime(309), "0 :05 :09 "},
        {RemainTime(2 * 86'400), "2 days"},
        {RemainTime(86'400), "1 day"},
        {RemainTimeStatic(7300), "2 hr"},
        {RemainTimeStatic(90), "1 min"},
        {RemainTimeStatic(0), ""},
        {ConvertFormatToTimerWithoutHour(5, 10), "05 :10 "},
        {ConvertFormatToTimerWithTitle(TimeSpan::FromSeconds(-5)), "0 sec"},
        {ToRemainTime(3909, false), "01 :05 :09"},
        {ToRemainTime(400'000, true), "٩٩ :٥٩ :٥٩"},
        {DateTimeExtensions::FormatTimeLeft(3605, "-"), "60-05"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(UtilitiesTest, SpansAndUnixTimesDropFractions) {
    const DateTime end = DateTime::UtcNow().AddHours(26).AddSeconds(0.9);
    // The extra 0.9 seconds are dropped. Without days, 26 hours leave 26 - 24 = 2.
    EXPECT_EQ(RemainTimeCalculator::CalculateWithDays(end), TimeSpan::FromHours(26));
    EXPECT_EQ(RemainTimeCalculator::CalculateWithoutDays(end), TimeSpan::FromHours(2));
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(DateTimeExtensions::FromUnixTimeMiliseconds(1999)), 1);
    // The largest possible input is held at the last year a date can have instead of overflowing.
    EXPECT_EQ(DateTimeExtensions::FromUnixTimeMiliseconds(INT64_MAX).Year(), 9999);
}

TEST_F(UtilitiesTest, PreferencesKeepFlagsAndDates) {
    using namespace PreferencesExtension;
    EXPECT_TRUE(GetBool("flag", true));
    SetFalse("flag");
    EXPECT_FALSE(GetBool("flag", true));
    // Flags are stored as integers, and a value other than 0 or 1 still counts as true.
    Preferences::SetInt("flag", 2);
    EXPECT_TRUE(GetBool("flag"));

    const DateTime now = SetDateTimeAsNow("when");
    EXPECT_EQ(Preferences::GetString("when"), "01/04/2027 12:00:00");
    EXPECT_EQ(GetDateTime("when"), now);
    // Empty text, a day that does not exist and the wrong separators all read as the default date,
    // without an exception.
    for (const char* text : {"", "02/30/2027 12:00:00", "01-04-2027 12:00:00"}) {
        Preferences::SetString("when", text);
        EXPECT_EQ(GetDateTime("when"), DateTime{}) << text;
    }
}

TEST_F(UtilitiesTest, NumberTexts) {
    for (int number : {-1, 0, 100, 101}) EXPECT_EQ(IntToString::ToCachedString(number), std::to_string(number));
    // The digit 9 is not among the results. With 200 characters it would almost surely show up if
    // it could be drawn.
    EXPECT_THAT(StringExtensions::GetRandomDigits(200), testing::MatchesRegex("[0-8]{200}"));
}

// Existing save files can only be opened for as long as these hold.
TEST_F(UtilitiesTest, HashDigitsNeverChange) {
    EXPECT_EQ(StringExtensions::ToHashChars("key", 8), "20500059");
    // The longer text starts with the same eight digits as the shorter one.
    EXPECT_EQ(StringExtensions::ToHashChars("key", 16), "2050005974102713");
}

TEST_F(UtilitiesTest, AReplacementMayGrowTheText) {
    // Each match grows by four characters, so the text after it shifts. The capital É matches too
    // and keeps its case, as the group holds what was found.
    EXPECT_EQ(Regex("(é)", Regex::Case::Ignore).Replace("éaÉ", "<<$1>>"), "<<é>>a<<É>>");
}

TEST_F(UtilitiesTest, PercentagesAndPhoneNumbers) {
    using namespace CUtilities;
    // 50 of 200 is 0.25. Shares above the whole or below zero are held at 1 and 0.
    for (auto [target, share] : {std::pair{50.0f, 0.25f}, {300, 1}, {-5, 0}}) EXPECT_EQ(GetPercent(target, 200), share);
    EXPECT_TRUE(IsPhoneNumber("+123456789"));
    // One digit more than the nine above is too long, just as a twelfth digit is for the mobile
    // number below.
    EXPECT_FALSE(IsPhoneNumber("+1234567890"));
    EXPECT_TRUE(IsMobilePhoneNumber("09123456789"));
    EXPECT_FALSE(IsMobilePhoneNumber("091234567890"));
    // The country code or the leading zero is removed, and so are spaces, but dashes stay. A
    // number that does not go on with 9 gives nothing.
    EXPECT_EQ(GetFormatedMobilePhoneNumber("+98 912 345 6789"), "9123456789");
    EXPECT_EQ(GetFormatedMobilePhoneNumber("0912-345-6789"), "912-345-6789");
    EXPECT_FALSE(GetFormatedMobilePhoneNumber("0812 345 6789"));
}

TEST_F(UtilitiesTest, ClassesAndFieldsAreFoundByName) {
    using namespace CUtilities;
    // Adds Component together with its base Object. The search for objects then finds Component,
    // but not Object itself.
    GetAssembly().Add<Component, Object>();
    EXPECT_EQ(FSFrameworkConfig{._gameManagerTypeName = "Component"}.GameManagerType(), &typeid(Component));
    EXPECT_EQ(FSFrameworkConfig{}.GameManagerType(), nullptr);
    EXPECT_THAT(GetAllObjectsOfType(typeid(Object)), testing::ElementsAre(&typeid(Component)));

    UTCTimeDate date;
    EXPECT_TRUE(SetFieldByReflection("_year", &date, 2030));
    EXPECT_FALSE(SetFieldByReflection("_era", &date, 1));
    EXPECT_TRUE(Logged("_era field is not exist in yumbo::UTCTimeDate."));
    ExpectError("any_cast");
    // A value of the wrong type is logged and refused, and the year set before stays as it was.
    EXPECT_FALSE(SetFieldByReflection("_year", &date, "soon"));
    EXPECT_EQ(date.Date(), DateTime::From(2030, 1, 1));
}

TEST_F(UtilitiesTest, ALogLineNamesItsCategorySenderAndTime) {
    const Node& sender = Node::Create("Sender");
    // Taken once for both expected lines, so the clock must not move on to another second in
    // between.
    const std::string now = DateTimeExtensions::ToInvariantText(DateTime::Now());
    CLog::Log("m", nullptr, "X");
    EXPECT_TRUE(Logged(fmt::format("X | {} | m", now)));
    // An exception line puts its kind first and, because a sender is given, adds the node's name
    // and the slot of its id after the category.
    ExpectError(fmt::format(" Exception | X | Sender | {}  | {} | m", sender.InstanceId().slot, now));
    CLog::Exception("m", &sender, "X");
}

}  // namespace
}  // namespace yumbo
