// Checks of the game's own texts and localised pictures.
#include <regex>
#include <set>

#include "engine/core/Device.h"
#include "player/api/CRorevuzConverter.h"
#include "player/localization/TextFiles.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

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

TEST_F(TextTableTest, EveryTextIsFilledAndMatchesItsEnglishPlaceholders) {
    for (const Term& term : texts.terms) {
        const std::string* english = term.In(LanguageType::English);
        if (!english) {
            ADD_FAILURE() << term.key << " has no English text";
            continue;
        }
        for (LanguageType language : kAllLanguages) {
            const std::string* text = term.In(language);
            if (!text) continue;
            EXPECT_NE(*text, "") << term.key << " in " << EnumName(language);
            EXPECT_EQ(PlaceholdersAndTags(*text), PlaceholdersAndTags(*english))
                << term.key << " in " << EnumName(language);
        }
    }
}

TEST_F(TextTableTest, LanguageNamesLookTheSameShapedNeverOrTwice) {
    const auto table = LocalizeDataCollection::Load();
    for (LanguageType language : kAllLanguages) {
        const std::string name = table.Translate("LanguageID", language);
        EXPECT_NE(name, "") << EnumName(language);
        EXPECT_EQ(CRorevuzConverter::ToRorevuz(CRorevuzConverter::ToRorevuz(name)), name) << EnumName(language);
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
