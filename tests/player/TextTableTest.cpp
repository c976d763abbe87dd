// Checks of the game's own texts and localised pictures.
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/core/Device.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Scripts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "player/api/CRorevuzConverter.h"
#include "player/api/Localized.h"
#include "player/localization/TextFiles.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

const std::regex kTags(R"(</?(b|color|size)\b[^>]*>)");

class TextTableTest : public WorldTest {
protected:
    const TextFiles texts = ReadTextFiles(Device::AssetFolder() / "texts");
};

std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
    static const std::regex pattern(R"(\{[^}]*\}|</?(b|color|size)\b[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

TEST_F(TextTableTest, EveryLineReadsAndNoKeyHasTwoTexts) {
    EXPECT_FALSE(texts.terms.empty());
    for (const std::string& problem : texts.problems) ADD_FAILURE() << problem;
}

// The form of a count, `Key#few`, belongs only to the languages whose rules have it.
bool IsCountForm(const Term& term) { return term.key.find('#') != std::string::npos; }

TEST_F(TextTableTest, EveryKeyHasATextInEveryLanguageWithTheEnglishPlaceholders) {
    for (const Term& term : texts.terms) {
        if (IsCountForm(term)) {
            const std::string base = term.key.substr(0, term.key.find('#'));
            EXPECT_EQ(std::ranges::count(texts.terms, base, &Term::key), 1) << term.key << " has no " << base;
            for (const auto& text : term.contents) {
                if (!text) continue;
                const auto found = PlaceholdersAndTags(*text);
                EXPECT_TRUE(found.empty() || found == std::multiset<std::string>{"{0}"}) << term.key << ": " << *text;
            }
            continue;
        }
        const std::string* english = term.In(LanguageType::English);
        if (!english) {
            ADD_FAILURE() << term.key << " has no English text";
            continue;
        }
        for (LanguageType language : kAllLanguages) {
            const std::string* text = term.In(language);
            if (!text) {
                ADD_FAILURE() << term.key << " has no text in " << EnumName(language);
                continue;
            }
            EXPECT_NE(*text, "") << term.key << " in " << EnumName(language);
            EXPECT_EQ(PlaceholdersAndTags(*text), PlaceholdersAndTags(*english))
                << term.key << " in " << EnumName(language);
        }
    }
}

TEST_F(TextTableTest, FontsHaveEveryCharacterOfEveryLanguage) {
    for (LanguageType language : kAllLanguages) {
        std::set<char32_t> used;
        for (const Term& term : texts.terms) {
            if (const std::string* text = term.In(language))
                std::ranges::copy(utf8::Decode(Shaped(*text)), std::inserter(used, used.end()));
        }
        TextLayout layout;
        layout.SetText(utf8::Encode(std::u32string(used.begin(), used.end())));
        EXPECT_EQ(utf8::Encode(layout.MissingGlyphs()), "") << EnumName(language);
    }
}

// A label or a tutorial's bubble may be of any width, so a Chinese line marks where it may break and keeps its words
// whole, on every screen.
TEST_F(TextTableTest, ChineseLinesBreakOnlyBetweenTheWordsTheyMark) {
    TextLayout layout;
    layout.SetStyle({.size = 60, .align = TextAlign::Center});
    for (LanguageType language : {LanguageType::ChineseSimplified, LanguageType::ChineseTraditional}) {
        for (const Term& term : texts.terms) {
            const std::string* text = term.In(language);
            if (!text || !std::ranges::any_of(utf8::Decode(*text), scripts::IsIdeographic)) continue;
            // Counted in drawn characters: where a mark, a blank or a line's end stands, or after a clause.
            std::set<int> wordEnds;
            int drawn = 0;
            const std::u32string marked = utf8::Decode(std::regex_replace(*text, kTags, ""));
            for (std::size_t i = 0; i < marked.size(); ++i) {
                if (std::u32string_view(marked).substr(i).starts_with(U"<wbr>")) {
                    wordEnds.insert(drawn);
                    i += 4;
                } else if (marked[i] == U'\n' || marked[i] == U' ') {
                    wordEnds.insert(drawn);
                } else {
                    ++drawn;
                    if (std::u32string_view(U"、，。！？：；").find(marked[i]) != std::u32string_view::npos)
                        wordEnds.insert(drawn);
                }
            }
            wordEnds.insert(drawn);
            // From the longest word's seven characters up.
            for (int characters = 7; characters <= 16; ++characters) {
                std::string widest;
                for (int i = 0; i < characters; ++i) widest += "一";
                layout.SetText(widest);
                layout.SetBox({{0, 0}, {layout.PreferredSize().x, 10000}});
                layout.SetText(*text);
                std::map<float, int, std::greater<>> lines;
                for (const PlacedGlyph& glyph : layout.Glyphs()) ++lines[glyph.origin.y];
                int read = 0;
                for (const auto& [height, count] : lines) {
                    read += count;
                    EXPECT_TRUE(wordEnds.contains(read)) << term.key << " in " << EnumName(language) << " at "
                                                         << characters << " characters breaks after " << read;
                }
            }
        }
    }
}

// A Russian line never ends in a one-letter word (`… награды. С` / `пропуском …`), nor a Korean one in a native numeral
// (`… 해요. 한` / `번 치면 …`), where the word after it would fit beside it, whether the line was broken for the width
// or in the text.
TEST_F(TextTableTest, LinesDoNotEndInAWordThatLeadsTheNext) {
    const auto loneLetter = [](std::u32string_view word) {
        if (!word.empty() && std::u32string_view(U"«„(\"").find(word.front()) != std::u32string_view::npos)
            word.remove_prefix(1);
        return word.size() == 1 && word[0] >= 0x0400 && word[0] <= 0x04FF;
    };
    const auto nativeNumeral = [](std::u32string_view word) {
        return std::set<std::u32string_view>{U"한", U"두", U"세", U"네", U"다섯", U"열", U"몇"}.contains(word);
    };
    const struct {
        LanguageType language;
        bool (*leads)(std::u32string_view);
    } kLeaders[] = {{LanguageType::Russian, loneLetter}, {LanguageType::Korean, nativeNumeral}};
    TextLayout layout;
    TextLayout pair;
    for (const auto& [language, leads] : kLeaders) {
        for (const Term& term : texts.terms) {
            const std::string* text = term.In(language);
            if (!text) continue;
            // The drawn characters, and what stands before each: 's' a blank, 'n' a new line.
            std::u32string drawn;
            std::string before;
            char gap = 0;
            for (char32_t c : utf8::Decode(std::regex_replace(*text, kTags, ""))) {
                if (c == U' ' || c == U'\n') {
                    gap = c == U'\n' || gap == 'n' ? 'n' : 's';
                    continue;
                }
                drawn += c;
                before += gap;
                gap = 0;
            }
            const auto wordBefore = [&](std::size_t end) {
                std::size_t begin = end - 1;
                while (begin > 0 && !before[begin]) --begin;
                return drawn.substr(begin, end - begin);
            };
            for (int characters = 10; characters <= 40; characters += 3) {
                layout.SetText(std::string(characters, 'o'));
                const float width = layout.PreferredSize().x;
                layout.SetBox({{0, 0}, {width, 100000}});
                layout.SetText(*text);
                std::map<float, std::size_t, std::greater<>> lines;
                for (const PlacedGlyph& glyph : layout.Glyphs()) ++lines[glyph.origin.y];
                std::size_t read = 0;
                for (const auto& [height, count] : lines) read += count;
                ASSERT_EQ(read, drawn.size()) << term.key;
                read = 0;
                for (const auto& [height, count] : lines) {
                    read += count;
                    if (read == drawn.size() || !before[read]) continue;
                    const std::u32string last = wordBefore(read);
                    if (!leads(last)) continue;
                    std::size_t nextEnd = read + 1;
                    while (nextEnd < drawn.size() && !before[nextEnd]) ++nextEnd;
                    pair.SetText(utf8::Encode(last + U" " + drawn.substr(read, nextEnd - read)));
                    EXPECT_TRUE(before[read] == 's' && pair.PreferredSize().x > width)
                        << term.key << " in " << EnumName(language) << " at " << characters
                        << " characters: a line ends in " << utf8::Encode(last);
                }
            }
        }
    }
}

// A Farsi line never starts with the object marker or a light verb (`… را جمع` / `کن …`, `… صفر` / `شدن …`) where
// the word before it would fit beside it, and a two-word name (`توپ ساحلی`) is never split.
TEST_F(TextTableTest, FarsiLinesKeepTheObjectMarkerAndLightVerbsWithTheWordBefore) {
    const std::set<std::u32string> followers = {U"را",  U"کن",   U"بزن",           U"شود",           U"شد",   U"شدن",
                                                U"شوی", U"بدهد", U"می‌کند", U"می‌دهی", U"کردی", U"نشد"};
    const std::u32string_view compounds[] = {U"توپ ساحلی", U"ساعت کوکو", U"خرگوش شکلاتی", U"توپ جنگی"};
    for (const Term& term : texts.terms) {
        const std::string* text = term.In(LanguageType::Frsi);
        if (!text) continue;
        for (const std::u32string_view compound : compounds) {
            EXPECT_EQ(utf8::Decode(*text).find(compound), std::u32string::npos)
                << term.key << " splits " << utf8::Encode(compound) << " at its blank";
        }
        // Shaped, a paragraph is drawn reversed: a line is read from its end back to its beginning.
        const LineBreaker breaker(Shaped(*text), TextStyle{});
        const auto& characters = breaker.Characters();
        const auto at = [&](int i) { return characters[i].codePoint; };
        const auto read = [&](int begin, int end) {
            std::u32string word;
            for (int i = end - 1; i >= begin; --i) word += at(i);
            word = scripts::ArabicLettersOf(word);
            while (!word.empty() && !scripts::IsArabic(word.back())) word.pop_back();
            return word;
        };
        const auto widthOf = [&](int begin, int end) {
            float width = 0;
            for (int i = begin; i < end; ++i) width += breaker.Advance(i);
            return width;
        };
        for (float width = 3; width <= 15; width += 1.5f) {
            const BrokenText broken = breaker.Break(width);
            for (std::size_t n = 1; n < broken.lines.size(); ++n) {
                const TextLine& line = broken.lines[n];
                const TextLine& before = broken.lines[n - 1];
                const int size = static_cast<int>(characters.size());
                if (line.end >= size || at(line.end) == U'\n' || before.begin == before.end) continue;
                int first = line.end;  // the first word's beginning, at its right
                while (first > line.begin && at(first - 1) != U' ') --first;
                int last = before.begin;  // the word before it ends the line above, at its left
                while (last < before.end && at(last) != U' ') ++last;
                if (!followers.contains(read(first, line.end))) continue;
                EXPECT_GT(widthOf(first, line.end) + widthOf(before.begin, last) + widthOf(line.end, line.end + 1),
                          width)
                    << term.key << " at " << width << ": a line starts with " << utf8::Encode(read(first, line.end));
            }
        }
    }
}

// Words, orders and spellings that a language's texts keep to once chosen, so that a new line does not bring back the
// other. The forms of a count follow their own grammar and are left out.
TEST_F(TextTableTest, EachLanguageKeepsTheWordsAndSpellingsItChose) {
    struct Avoided {
        LanguageType language;
        const char* pattern;
        const char* why;
    };
    for (const auto& [language, pattern, why] : {
             // `seviye kazanmak` is what a character does when it levels up
             Avoided{LanguageType::Turkish, R"(\bseviye(yi|leri)?\b[^.,!?]*\bkazan|kazandığın seviye)",
                     "a level is passed (geç), not won"},
             Avoided{LanguageType::Korean, "턴", "moves are counted as 이동"},
             Avoided{LanguageType::German, R"(\bLeveln\b)", "the plural of Level is Levels"},
             Avoided{LanguageType::German, R"(\bLevels?\b[^.,!?]*\bgewinn)", "a level is geschafft, not won"},
             Avoided{LanguageType::Italian, R"(\bfuoc(o|hi)\b(?! d('|’)artificio))",
                     "a firework is a fuoco d'artificio; a fuoco alone is a fire"},
             // After the object, `이동` reads first as "move it"
             Avoided{LanguageType::Korean, "(을|를) 이동 (한|두|세) 번", "a count of moves comes before the object"},
             Avoided{LanguageType::Korean, R"(\s님)", "님 is joined to the name, as the chat lines write it"},
             Avoided{LanguageType::Arabic, "\u064B", "an adverb is written without its tanwin, as in لاحقا and مجددا"},
         }) {
        const std::regex avoided(pattern, std::regex::icase);
        for (const Term& term : texts.terms) {
            if (IsCountForm(term)) continue;
            const std::string* text = term.In(language);
            EXPECT_FALSE(text && std::regex_search(*text, avoided)) << term.key << ": " << why << ": " << *text;
        }
    }
}

// A missing key only warns and shows a blank, so nothing else would notice. The gallery finds those that layouts name.
TEST_F(TextTableTest, EveryKeyThatTheCodeLooksUpByNameExists) {
    namespace fs = std::filesystem;
    const std::regex lookUp(R"re((?:\bLocalized|GetTermTranslation\w*)\("(\w+)"[,)])re");
    for (const auto& file :
         fs::recursive_directory_iterator(fs::canonical(Device::AssetFolder()).parent_path() / "src")) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            if (line.find("(\"") == std::string::npos) continue;
            for (std::sregex_token_iterator key(line.begin(), line.end(), lookUp, 1), end; key != end; ++key) {
                EXPECT_EQ(std::ranges::count(texts.terms, key->str(), &Term::key), 1) << *key << " in " << file.path();
            }
        }
    }
}

TEST_F(TextTableTest, LanguageNamesLookTheSameInLeftToRightAndRightToLeftLanguages) {
    const auto table = LocalizeDataCollection::Load();
    for (LanguageType language : kAllLanguages) {
        const std::string name = table.Translate("LanguageID", language);
        EXPECT_NE(name, "") << EnumName(language);
        EXPECT_EQ(Shaped(CRorevuzConverter::ToRorevuz(name)), Shaped(name)) << EnumName(language);
    }
}

TEST_F(TextTableTest, EveryPictureExistsInEveryLanguage) {
    const auto table = LocalizeDataCollection::Load();
    for (const char* key : {"5Heart", "50Coins"}) {
        for (LanguageType language : kAllLanguages)
            EXPECT_TRUE(table.TranslateImage(key, language)) << key << " in " << EnumName(language);
    }
}

}  // namespace
}  // namespace yumbo
