#include "app/SecondCopy.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/ILocalizeDetect.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

class SecondCopyTest : public GameTest {};

// The first copy keeps the language when it pauses; a second copy on its folder says in that language that it is
// open, and leaves the folder and the option to standard error.
TEST_F(SecondCopyTest, TheNoticeIsInTheLanguageThatTheFirstCopyKept) {
    Launch({});
    EXPECT_EQ(AlreadyOpenNotice(Device::DataFolder(), Device::AssetFolder()), "Yumbo is already open.");
    for (const auto& [language, expected] : {std::pair{LanguageType::German, "Yumbo ist schon geöffnet."},
                                             std::pair{LanguageType::ChineseTraditional, "Yumbo 已經開啟了。"},
                                             std::pair{LanguageType::Russian, "Yumbo уже открыт."},
                                             // The system's box can neither join nor order these letters.
                                             std::pair{LanguageType::Arabic, "Yumbo is already open."},
                                             std::pair{LanguageType::Frsi, "Yumbo is already open."}}) {
        Service<ILocalizeDetect>().SetCurrentLanguage(language);
        game->SetPaused(true);
        game->Wait(0.5);
        game->SetPaused(false);
        const std::string notice = AlreadyOpenNotice(Device::DataFolder(), Device::AssetFolder());
        EXPECT_EQ(notice, expected) << EnumName(language);
        EXPECT_EQ(notice.find("--data"), std::string::npos);
    }
}

TEST_F(SecondCopyTest, PreferencesThatNameNoLanguageGiveEnglish) {
    Launch({});
    const TemporaryFolder folder;
    EXPECT_EQ(SavedLanguage(folder.Path()), LanguageType::English);
    for (const char* preferences : {"{", "[6]", R"({"LCID": 99})", R"({"LCID": -1})", R"({"LCID": "6"})"}) {
        files::WriteAtomically(folder.Path() / "preferences.json", preferences);
        EXPECT_EQ(SavedLanguage(folder.Path()), LanguageType::English) << preferences;
        EXPECT_EQ(AlreadyOpenNotice(folder.Path(), Device::AssetFolder()), "Yumbo is already open.") << preferences;
    }
    files::WriteAtomically(folder.Path() / "preferences.json", R"({"LCID": 6})");
    EXPECT_EQ(SavedLanguage(folder.Path()), LanguageType::German);
}

}  // namespace
}  // namespace yumbo
