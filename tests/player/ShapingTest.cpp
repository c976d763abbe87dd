/*
 * Checks how right-to-left text is turned into joined letter forms in the left-to-right order a
 * plain renderer draws. Several converters are covered, and they differ on purpose in what they
 * mirror, so an expected string of one does not hold for another. Tags, placeholders and line
 * breaks have to survive in each case shown.
 */
#include <gtest/gtest.h>

#include "player/api/CRorevuzConverter.h"
#include "player/localization/DisplayShaping.h"
#include "player/localization/Fa.h"

namespace yumbo {
namespace {

using Case = std::pair<std::string, std::string>;

// Escapes throughout, since an editor would reorder the letters themselves.
const std::string Salam = "\u0633\u0644\u0627\u0645";        // seen, lam, alef, meem
const std::string SalamShaped = "\u0645\uFE8E\uFEE0\uFEB3";  // lone meem, final alef, medial lam, initial seen
const std::string Bee = "\u0628\u06CC";
const std::string BeeShaped = "\uFBFD\uFE91";
const std::string Twelve = "\u0661\u0662";

TEST(ShapingTest, JoinsLettersAndMirrorsEverythingButOtherStretches) {
    // ASCII digits and {0} keep their inner order while the stretches around them swap places.
    // Arabic digits are mirrored here, and after an unclosed brace the rest stays unshaped. A
    // zero-width non-joiner keeps its neighbours from joining.
    for (const auto& [text, shaped] : {
             Case{Salam, SalamShaped},
             {Salam + " 12 " + Bee, BeeShaped + " 12 " + SalamShaped},
             {Salam + "{0}" + Bee, BeeShaped + "{0}" + SalamShaped},
             {Bee + "{" + Salam, "{" + Salam + BeeShaped},
             {"\u064A", "\uFEF1"},
             {"\u0628\u200C\u0628", "\u0628\u200C\u0628"},
             {Twelve, "\u0662\u0661"},
             {"one\r\n\n" + Bee + "\rtwo\n", "one\n\n" + BeeShaped + "\ntwo"},
             {"", ""},
         }) {
        EXPECT_EQ(CRorevuzConverter::ToRorevuz(text), shaped) << text;
    }
}

TEST(ShapingTest, ColouredFormShapesEachStretchWhereItStands) {
    // Tags stay where they are, and each stretch between them is mirrored alone, which is why the
    // space moves in front of the first word.
    EXPECT_EQ(CRorevuzConverter::ToRorevuzDetectColor(Salam + " <color=red>" + Bee + "!</color>5"),
              " " + SalamShaped + "<color=red>!" + BeeShaped + "</color>5");
}

TEST(ShapingTest, DigitsConvertBothWaysButNotInsideTags) {
    using CRorevuzConverter::GetDetectNumberByLocalize;
    // The last < is never closed, so the digits after it are left as they are.
    EXPECT_EQ(GetDetectNumberByLocalize("12<color=#12>12</color>12<12", true),
              Twelve + "<color=#12>" + Twelve + "</color>" + Twelve + "<12");
    EXPECT_EQ(GetDetectNumberByLocalize("x" + Twelve, false), "x12");
}

TEST(ShapingTest, DisplayFormKeepsSpacesBracketsAndTagsWithTheirWords) {
    // Here Arabic digits keep their order, and lam with alef becomes one ligature, unlike in
    // ToRorevuz. A tag pair is closed and placed again around the words it covered.
    for (const auto& [text, shaped] : {
             Case{Bee + " {0}", "{0} " + BeeShaped},
             {Bee + ": Top 10!", "!Top 10 :" + BeeShaped},
             {Bee + " (" + Twelve + ")", "(" + Twelve + ") " + BeeShaped},
             {"<b>" + Bee + " <color=red>5</color></b> " + Bee,
              BeeShaped + " <b><color=red>5</color> " + BeeShaped + "</b>"},
             {"Hi, you!\n" + Bee + ".", "Hi, you!\n." + BeeShaped},
             {"\u062F\u0631", "\uFEAD\uFEA9"},
             {Salam + " \u0644\u0623", "\uFEF7 \uFEE1\uFEFC\uFEB3"},
             {"a < b <b>c", "a < b <b>c"},
         }) {
        EXPECT_EQ(ShapeForDisplay(text), shaped) << text;
        // Text already shaped must pass through unchanged, so a caller may shape it again.
        EXPECT_EQ(ShapeForDisplay(shaped), shaped) << "shaping twice: " << text;
    }
}

TEST(ShapingTest, IgnoreMarkersGoLineByLine) {
    // Markers are removed only when both stand on one line; a pair split by a line break stays as
    // text.
    EXPECT_EQ(ApplyRTLfix("<ignoreRTL>12</ignoreRTL> x <color=#12>3\n<ignoreRTL>a\nb</ignoreRTL>"),
              "12 x <color=#12>3\n<ignoreRTL>a\nb</ignoreRTL>");
}

TEST(ShapingTest, PersianOnlyShaperMirrorsParenthesesAndRewritesYeh) {
    EXPECT_EQ(Fa::faConvert("(\u0628\u064A)"), "(" + BeeShaped + ")");
    // This form leaves the joined letters in reading order and reverses only the rest, so " 12"
    // becomes "21 ".
    EXPECT_EQ(Fa::faConvertRTL(Bee + " 12"), "\uFE91\uFBFD21 ");
}

}  // namespace
}  // namespace yumbo
