/*
 * Checks text from bytes to pixels: UTF-8, markup, line breaking, shrinking to fit, caret
 * positions, drawing and the glyph atlas. The fixture owns one TextLayout, whose style, box and
 * text stay set from one call to the next, so a test sets the style before it measures or wraps.
 * Most line-breaking tests go through Wrap, which sizes the box from a sample text and reads the
 * lines back from the placed glyphs. The expected strings therefore show what is placed, without
 * spaces or markup.
 */
#include <set>

#include "engine/core/Local.h"
#include "engine/gfx/SoftwarePainter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;

class TextTest : public WorldTest {
protected:
    // Sets a text in a box just wide enough for `widest`, and gives each line's visible characters.
    std::vector<std::string> Wrap(std::string_view text, std::string_view widest) {
        // The sample is measured in the style now set, and the height of 1000 leaves room for many
        // lines, so that width is what decides the breaks.
        layout.SetText(widest);
        layout.SetBox({{0, 0}, {layout.PreferredSize().x, 1000}});
        layout.SetText(text);
        // Glyphs of one line share the height of their origin. Heights grow upwards, so sorting
        // from the greatest puts the top line first.
        std::map<float, std::string, std::greater<>> byHeight;
        for (const PlacedGlyph& glyph : layout.Glyphs()) utf8::Append(byHeight[glyph.origin.y], glyph.codePoint);
        std::vector<std::string> lines;
        for (const auto& [height, line] : byHeight) lines.push_back(line);
        return lines;
    }

    TextLayout layout;
};

TEST_F(TextTest, Utf8RoundTripsAndMarksWhatIsInvalid) {
    EXPECT_EQ(utf8::Decode("aЖ中😀"), U"aЖ中😀");
    EXPECT_EQ(utf8::Encode(U"aЖ中😀"), "aЖ中😀");
    // Start and length count characters, not bytes: these two take five bytes.
    EXPECT_EQ(utf8::Substring("aЖ中😀", 1, 2), "Ж中");
    // In turn: a byte that UTF-8 never uses, a continuation byte on its own, an overlong slash, a
    // character cut short, a surrogate, and a value past U+10FFFF. Every bad byte gives one mark,
    // and the z after it must survive.
    for (const std::string bad : {"\xFF", "\x80", "\xC0\xAF", "\xE4\xB8", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(utf8::IsValid(bad));
        EXPECT_EQ(utf8::Decode(bad + "z"), std::u32string(bad.size(), utf8::kReplacementMark) + U"z");
    }
}

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
    EXPECT_THAT(Wrap("one two three\nfour", "one two"), ElementsAre("onetwo", "three", "four"));
    // A word wider than the line has no better place to break, so it is split between letters.
    EXPECT_THAT(Wrap("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    // Four characters fit, but a full stop may not begin a line, so the character before it moves
    // down with it.
    EXPECT_THAT(Wrap("关卡完成。继续", "关卡完成"), ElementsAre("关卡完", "成。继续"));
    EXPECT_THAT(Wrap("同じ色のキューブを消そう！", "同じ色のキュー"),
                ElementsAre("同じ色の", "キューブを", "消そう！"));
}

// Russian typesetting keeps a one-letter word (в, к, с, у, о, и, а, я) on the line of the word it leads, and Korean a
// native numeral (한, 두, 세) on the line of what it counts, unless the two together are wider than the line.
TEST_F(TextTest, AWordThatLeadsTheNextStaysOnItsLine) {
    struct Case {
        std::string_view text, widest;
        std::vector<std::string> expected;
    };
    // Centred lines are evened out, which would hide where a plain fill breaks. Left alignment
    // keeps the two rules apart.
    layout.SetStyle({.align = TextAlign::Left});
    // In the first case the one-letter word would still fit on the first line, as the sample ends
    // with it, yet it goes down to the word it leads. The counterexamples matter as much: a Latin
    // article is left where it falls, and a numeral that merely ends a longer word does not bind.
    for (const auto& [text, widest, expected] : {
             Case{"открывай награды. С пропуском", "открывай награды. С", {"открывайнаграды.", "Спропуском"}},
             Case{"играй и побеждай", "и побеждай", {"играй", "ипобеждай"}},
             Case{"вступи в команду", "в командую", {"вступи", "вкоманду"}},
             Case{"Я рад", "рад", {"Я", "рад"}},                                        // nothing else to break at
             Case{"дом и", "дом и", {"доми"}}, Case{"a book", "a boo", {"a", "book"}},  // only Cyrillic
             Case{"껌은 두 번 쳐야 해요. 한 번 치면 그 자리에 붙어요!",
                  "껌은 두 번 쳐야 해요. 한",
                  {"껌은두번쳐야해요.", "한번치면그자리에", "붙어요!"}},
             Case{"오리는 이동 한 번 걸러 한 번씩 잠수해요.",
                  "오리는 이동 한 번 걸러 한",
                  {"오리는이동한번걸러", "한번씩잠수해요."}},
             Case{"촛불 세 개를 모두 끄고", "촛불 세 개", {"촛불", "세개를", "모두끄고"}},
             Case{"한 번", "한", {"한", "번"}},               // nothing else to break at
             Case{"대한 번역", "대한 번", {"대한", "번역"}},  // only the numeral as a word of its own
         }) {
        EXPECT_EQ(Wrap(text, widest), expected) << text;
    }
}

TEST_F(TextTest, ChineseKeepsItsClausesWholeWhereALittleShrinkingAllows) {
    // The first clause pair is 16 characters long and the box is 14 wide. On one line it needs a
    // size of about 60 * 14 / 16 = 52.5, just above the 51 that the test allows as the least.
    constexpr std::string_view kText =
        "連續過關，開局<wbr>就有<wbr>更多<wbr>助力<wbr>道具。一旦<wbr>失敗，皇冠<wbr>就沒了！";
    struct Case {
        float lines;  // that the box is high enough for
        std::vector<std::string> expected;
        bool shrinks;
    };
    // Two lines of height leave no choice but to shrink. With room for three, the text breaks
    // after the first comma and keeps its full size, as the longest line is then 11 characters.
    for (const auto& [lines, expected, shrinks] : {
             Case{2, {"連續過關，開局就有更多助力道具。", "一旦失敗，皇冠就沒了！"}, true},
             Case{3.2f, {"連續過關，", "開局就有更多助力道具。", "一旦失敗，皇冠就沒了！"}, false},
         }) {
        layout.SetStyle({.size = 60, .minSize = 27, .align = TextAlign::Center});
        // Set only to measure the width of 14 characters; the real text follows once the box is
        // known.
        layout.SetText("連續過關，開局就有更多助力道");
        layout.SetBox({{0, 0}, {layout.PreferredSize().x, 60 * 1.2f * lines}});
        layout.SetText(kText);
        // Wrap cannot be used here, since it would replace the box by one 1000 high and so lift
        // the limit on lines.
        std::map<float, std::string, std::greater<>> byHeight;
        for (const PlacedGlyph& glyph : layout.Glyphs()) utf8::Append(byHeight[glyph.origin.y], glyph.codePoint);
        std::vector<std::string> placed;
        for (const auto& [height, line] : byHeight) placed.push_back(line);
        EXPECT_EQ(placed, expected) << lines;
        EXPECT_EQ(layout.FittedSize() < 60, shrinks) << lines;
        EXPECT_GE(layout.FittedSize(), 60 * 0.85f) << lines;
        EXPECT_FALSE(layout.Overflows()) << lines;
    }
    // A clause far wider than the line still breaks where it marks that it may.
    layout.SetStyle({.size = 60, .minSize = 27, .align = TextAlign::Left});
    // The clause is 13 characters against a line of 6. A size near 28 would hold it whole, and the
    // minimum of 27 would permit that, but the marked breaks are taken instead.
    EXPECT_THAT(Wrap("只有<wbr>助力道具<wbr>才能<wbr>打破<wbr>鐵箱！", "只有助力道具"),
                ElementsAre("只有助力道具", "才能打破", "鐵箱！"));
}

TEST_F(TextTest, ChineseThatMarksWhereItMayBreakKeepsTheWordsBetweenWhole) {
    // Nine characters fit, but the second word would end at the eleventh. The line stops after the
    // sixth, where the mark is.
    EXPECT_THAT(Wrap("这里每天都有<wbr>免费礼物，点击领取吧！", "这里每天都有免费礼"),
                ElementsAre("这里每天都有", "免费礼物，", "点击领取吧！"));
    // At every width that holds the longest word, a line ends only where a word does.
    const std::vector<std::string> words = {"击中", "巧克力兔", "一次", "拆开包装，", "再击中", "一次", "即可收集！"};
    std::string marked;
    // Running totals of the word lengths: 2, 6, 8, 13, 16, 18 and 23. A set is sorted, so its last
    // entry is the total so far.
    std::set<std::size_t> wordEnds;
    for (const std::string& word : words) {
        marked += (marked.empty() ? "" : "<wbr>") + word;
        wordEnds.insert((wordEnds.empty() ? 0 : *wordEnds.rbegin()) + utf8::Length(word));
    }
    // Five is the length of the longest word. Twenty is still short of the whole text of 23, so
    // there is at least one break to check at every width.
    for (int characters = 5; characters <= 20; ++characters) {
        std::string widest;
        for (int i = 0; i < characters; ++i) widest += "一";
        // Counts the characters of the lines read so far. The text has no spaces that Wrap would
        // lose, so the count at a line's end is a position in the text.
        std::size_t read = 0;
        for (const std::string& line : Wrap(marked, widest)) {
            read += utf8::Length(line);
            EXPECT_TRUE(wordEnds.contains(read)) << characters << ": " << line;
        }
    }
    // Without marks, a word may still be split.
    EXPECT_THAT(Wrap("这里每天都有免费礼物，点击领取吧！", "这里每天都有免费礼"),
                ElementsAre("这里每天都有免费礼", "物，点击领取吧！"));
}

// Lines that broke inside a word or a set phrase: `打开装满奖` / `励的宝箱！`, `到达第50` / `关…`, `…もう` / `一度…`,
// `…この` / `キューブ…`, `落とし` / `続けよう`. Chinese that marks no word keeps its clauses whole and shrinks instead.
TEST_F(TextTest, LinesKeepWordsAndSetPhrasesWhole) {
    struct Case {
        std::string_view text, widest;
        std::vector<std::string> expected;
    };
    layout.SetStyle({.align = TextAlign::Left});
    // In the first case five characters fit, which would cut the third word after its first
    // character, so the line ends after four. The second shows that a colour tag between two
    // characters opens no place to break.
    for (const auto& [text, widest, expected] : {
             Case{"打开<wbr>装满<wbr>奖励的<wbr>宝箱！", "打开装满奖", {"打开装满", "奖励的", "宝箱！"}},
             Case{"到达<wbr>第<color=red>50</color>关<wbr>即可<wbr>打开<wbr>这个<wbr>惊喜<wbr>宝箱！",
                  "到达第50",
                  {"到达", "第50关", "即可打开", "这个惊喜", "宝箱！"}},
             Case{"ワープに入ったものは、もう一方から出てくるよ！",
                  "入ったものは、もう",
                  {"ワープに", "入ったものは、", "もう一方から", "出てくるよ！"}},
             Case{"フラスコに色を入れたら、もう一度同じ色をとなりで消そう！",
                  "フラスコに色を入れたら、もう",
                  {"フラスコに色を入れたら、", "もう一度同じ色をとなりで", "消そう！"}},
             Case{"ろうそくを3本消してから、もう1回ケーキに当てよう！",
                  "3本消してから、もう",
                  {"ろうそくを", "3本消してから、", "もう1回ケーキに", "当てよう！"}},
             Case{"色つきトースターは同じ色のキューブでしか動かないよ！",
                  "色つきトースターは同じ",
                  {"色つきトースターは", "同じ色のキューブでしか", "動かないよ！"}},
             Case{"カウントが0になる前にこのキューブを消そう！",
                  "カウントが0になる前にこの",
                  {"カウントが0になる前に", "このキューブを消そう！"}},
             Case{"魚を下まで落とし続けよう。止まると上へ泳いじゃうよ！",
                  "魚を下まで落とし",
                  {"魚を下まで", "落とし続けよう。", "止まると上へ", "泳いじゃうよ！"}},
             Case{"サーバーが混み合っています。しばらくしてからもう一度お試しください。",
                  "しばらくしてからもう一度",
                  {"サーバーが", "混み合っています。", "しばらくしてから", "もう一度お試しください。"}},
             Case{"<color=red>満タン</color>の貯金箱が買えるのは少しの間だけ。ネコを待たせないでね！",
                  "満タンの貯金箱が買えるのは少しの",
                  {"満タンの貯金箱が買えるのは", "少しの間だけ。ネコを", "待たせないでね！"}},
             // Where nothing else is left, a set phrase gives way before a word does.
             Case{"もう一度お試しください。", "一度お試しください。", {"もう", "一度お試しください。"}},
         }) {
        EXPECT_EQ(Wrap(text, widest), expected) << text;
    }
    layout.SetStyle({.size = 60, .minSize = 20, .align = TextAlign::Left});
    // Nothing here marks a break and the last character is one too many for the line, so the text
    // shrinks rather than splits.
    EXPECT_THAT(Wrap("到达第50关", "到达第50"), ElementsAre("到达第50关"));
    EXPECT_LT(layout.FittedSize(), 60);
}

TEST_F(TextTest, OnlyCentredLinesAreEvenedOut) {
    layout.SetStyle({.align = TextAlign::Center});
    // Three words fit on a line, and filling it would leave one alone below. Centred text takes
    // two and two; left-aligned text below keeps three and one.
    EXPECT_THAT(Wrap("aa aa aa aa", "aa aa aa"), ElementsAre("aaaa", "aaaa"));
    layout.SetStyle({.align = TextAlign::Left});
    EXPECT_THAT(Wrap("aa aa aa aa", "aa aa aa"), ElementsAre("aaaaaa", "aa"));
}

TEST_F(TextTest, ReversedArabicScriptStillReadsFromTheTopLineDown) {
    layout.SetStyle({.align = TextAlign::Right});
    // The word that is read first comes last in the text.
    EXPECT_THAT(Wrap("ﺝﺝ ﺕﺕ ﺏﺏ\nﺩ", "ﺕﺕ ﺏﺏ"), ElementsAre("ﺕﺕﺏﺏ", "ﺝﺝ", "ﺩ"));
}

TEST_F(TextTest, ShrinksAsFarAsAllowedAndThenReportsOverflow) {
    layout.SetStyle({.size = 60, .minSize = 20});
    layout.SetText("Congratulations");
    const Vec2 preferred = layout.PreferredSize();
    layout.SetBox({{0, 0}, preferred});
    EXPECT_EQ(layout.FittedSize(), 60);

    layout.SetBox({{0, 0}, {preferred.x / 2, 500}});
    // Half the width asks for about half of 60, and the height of 500 does not limit it.
    EXPECT_NEAR(layout.FittedSize(), 29.5, 1);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_FALSE(layout.Overflows());

    // A sixth of the width would ask for a size of about 10, so the minimum of 20 holds and the
    // text sticks out.
    layout.SetBox({{0, 0}, {preferred.x / 6, 25}});
    EXPECT_EQ(layout.FittedSize(), 20);
    EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextTest, TagsNestAndOtherBracketsAreText) {
    TextStyle style{.size = 40, .weight = FontWeight::Regular};
    const auto styled = ParseMarkup("<color=#ff0000>a<b><size=80>b</size></b></color>c", style);
    // One entry for each visible character, carrying the style in force there.
    ASSERT_EQ(styled.size(), 3u);
    EXPECT_EQ(styled[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(styled[1].weight, FontWeight::Heavy);
    // The tag's size of 80 is kept as a factor of the style's 40.
    EXPECT_EQ(styled[1].scale, 2);
    EXPECT_EQ(styled[2].color, std::nullopt);
    EXPECT_EQ(styled[2].weight, FontWeight::Regular);

    for (const std::string_view plain : {"1 < 2 > 0", "<3", "<color=#12>", "<size=>", "<>", "<wbr"}) {
        // A bracket that opens no complete, known tag stays as text. These samples are plain
        // ASCII, so bytes and characters count the same.
        EXPECT_EQ(ParseMarkup(plain, style).size(), plain.size()) << plain;
        EXPECT_EQ(WithoutMarkup(plain), plain);
    }
    // A text of the game drawn plain loses what the markup would have read, and only that.
    EXPECT_EQ(WithoutMarkup("<color=#ff0000>a<b><size=80>b</size></b></color>c"), "abc");
    EXPECT_EQ(WithoutMarkup("被<wbr>移出了<wbr>战队 <3"), "被移出了战队 <3");
    style.markup = false;
    EXPECT_EQ(ParseMarkup("<b>", style).size(), 3u);
}

TEST_F(TextTest, PersianDigitFormsChangeTheGlyphsAndNotTheText) {
    // Reads the placed glyphs afresh at each call; the space places none, so it is missing from
    // the expected strings.
    const auto drawn = [this] {
        std::string text;
        for (const PlacedGlyph& glyph : layout.Glyphs()) utf8::Append(text, glyph.codePoint);
        return text;
    };
    layout.SetText("٤٥٦/۷ 7");
    EXPECT_EQ(drawn(), "٤٥٦/۷7");
    // The text is not set again after the switch, so a layout must notice the change by itself.
    // The Arabic digits take their Persian forms, while the digit already Persian and the Latin 7
    // stay.
    DrawPersianDigits(true);
    EXPECT_EQ(drawn(), "۴۵۶/۷7");
    EXPECT_EQ(layout.Text(), "٤٥٦/۷ 7");
    EXPECT_EQ(layout.MissingGlyphs(), U"");
    DrawPersianDigits(false);
    EXPECT_EQ(drawn(), "٤٥٦/۷7");
}

TEST_F(TextTest, TheFontsCoverTheGamesScriptsAndNameWhatTheyLack) {
    // The zero-width mark, the line break and the invalid byte at the end must not be reported as
    // missing either.
    layout.SetText("Şğıñßãơ Жё 关卡 賽季 レベル 톡톡 ﻣﺮﺣﺒﺎ ﭘﭼﮊﮔﯽ ۱۲٣ ×…★\u200c\n\xFF");
    EXPECT_EQ(layout.MissingGlyphs(), U"");
    // What players paste into a chat.
    layout.SetText("😀😂👍❤️🎉🔥🙏🤣");
    EXPECT_EQ(layout.MissingGlyphs(), U"");
    // A private-use character that the fonts do not draw. It is named as missing but still takes
    // up one glyph.
    layout.SetText("\U0010FF00");
    EXPECT_EQ(layout.MissingGlyphs(), U"\U0010FF00");
    EXPECT_EQ(layout.Glyphs().size(), 1u);
}

TEST_F(TextTest, EachCaretPositionLeadsBackToItsIndex) {
    Wrap("ab cd\n\nef", "ab cd");
    // Nine characters have ten caret positions. Index 5 is the end of the first line, 6 the empty
    // line and 7 the start of the last, so line ends must not be confused with line starts.
    for (std::size_t index = 0; index <= 9; ++index) EXPECT_EQ(layout.CaretIndexAt(layout.CaretPosition(index)), index);
    EXPECT_GT(layout.CaretPosition(0).y, layout.CaretPosition(9).y);
}

TEST_F(TextTest, ALetterIsDrawnInItsQuadWithTheOutlineRoundIt) {
    layout.SetStyle({.size = 60, .outline = 0.1f, .outlineColor = {1, 0, 0}});
    layout.SetText("I");
    layout.SetBox({{0, 0}, {100, 100}});
    // Draws the layout again for every pixel asked for, so changes made to the glyphs in between
    // are seen.
    const auto pixelAt = [&](int x) {
        DrawList list;
        list.Begin({100, 100});
        layout.Draw(list, Color::White());
        return SoftwarePainter().Paint(list, Color::Black()).At(x, 50);
    };
    EXPECT_THAT(pixelAt(50), ElementsAre(255, 255, 255, 255));
    // Just left of the letter's resting edge only the outline is drawn.
    EXPECT_THAT(pixelAt(layout.Glyphs()[0].rest[0].x - 3), ElementsAre(255, 0, 0, 255));

    // Drawing follows the corners, which may be moved: the stroke goes from 50 to 80 and leaves
    // black behind.
    for (Vec2& corner : layout.Glyphs()[0].corners) corner.x += 30;
    EXPECT_THAT(pixelAt(50), ElementsAre(0, 0, 0, 255));
    EXPECT_THAT(pixelAt(80), ElementsAre(255, 255, 255, 255));
}

TEST_F(TextTest, GrowingTextDoesNotRasteriseEveryFrame) {
    layout.SetText("A");
    layout.SetBox({{0, 0}, {100, 100}});
    int revisions = 0;
    // The scale grows from 1/60 to 1, a new size in every frame. At most eight changes of the
    // texture show that glyphs are reused between nearby sizes.
    for (int frame = 1; frame <= 60; ++frame) {
        DrawList list;
        list.Begin({200, 200});
        list.SetTransform(Affine::From({}, 0, Vec2(frame / 60.f)));
        layout.Draw(list, Color::White());
        revisions = list.Batches().at(0).texture->Revision();
    }
    EXPECT_LE(revisions, 8);
}

TEST_F(TextTest, AFullGlyphAtlasReusesItsPages) {
    GlyphAtlas& atlas = Local<GlyphAtlas>();
    std::set<const Texture*> pages;
    for (char32_t character = U'一'; character < U'一' + 400; ++character) {
        // Lets the atlas give up pages before each request. Without any reuse, 400 different
        // glyphs at the largest size would keep asking for new textures.
        atlas.Trim();
        pages.insert(atlas.Find({character, FontWeight::Heavy, GlyphAtlas::kLargestPixelSize, 0}).texture);
    }
    EXPECT_EQ(pages.size(), 2u);
}

}  // namespace
}  // namespace yumbo
