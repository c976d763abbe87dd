// The arrows of the home page's tutorials point at a chest, the daily bonus or an event's button without lying on the
// texts of the home page, its own and those of the widgets around it, such as the number on Play.
#include "board/data/LevelText.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Inspect.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/ITutorialManager.h"
#include "menu/api/IMainMenuHome.h"
#include "play/shop/EasyLevel.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

class HomeArrowTest : public GameTest {
protected:
    // Wins the level, after which the home page brings up its tutorial.
    void WinForTutorial(int level) {
        Assets::Add("leveldata", fmt::format("Level{}", level), ParseLevel(kEasyLevel));
        game->Start(level);
        ASSERT_TRUE(game->Bot().won);
        game->Tap("LevelCompletedScreen/Continue");
        game->WaitUntil(
            [&] {
                // Live events have their say first.
                if (!game->IsTutorialRunning() && !game->OpenScreens().empty() && !game->Buttons().empty())
                    game->Press(Key::Back);
                return game->IsTutorialRunning();
            },
            "the tutorial", 60);
    }

    // What the arrows lie on, of the home page's texts.
    static std::vector<std::string> TextsUnderArrows() {
        std::vector<std::string> under;
        for (std::string& line : ui::CoveredLabels(dynamic_cast<Component&>(Service<IMainMenuHome>()).GetNode())) {
            if (line.find("under Arrow") != std::string::npos || line.find("/Arrow") != std::string::npos)
                under.push_back(std::move(line));
        }
        return under;
    }
};

TEST_F(HomeArrowTest, AnArrowLiesOnNoTextOfTheHomePage) {
    struct Case {
        const char* tutorial;
        int level;
    };
    for (const Vec2& size : {Vec2{540, 960}, {720, 960}, {1600, 900}, {1080, 2340}}) {
        for (const LanguageType language : {LanguageType::English, LanguageType::German, LanguageType::Arabic}) {
            for (const auto& [tutorial, level] : {Case{"stars", 2}, {"level chest", 9}, {"daily", 33}, {"kitty", 40}}) {
                SCOPED_TRACE(fmt::format("{} at {}x{} in {}", tutorial, size.x, size.y, static_cast<int>(language)));
                game.reset();
                Launch({.size = size, .language = language, .level = level});
                if (level == 40) {
                    Service<ITutorialManager>().ShowEventTutorial(ETutorialEvent::KittyBank, "KittyBankTutorial", {},
                                                                  0);
                } else {
                    WinForTutorial(level);
                }
                game->Wait(1);
                game->Settle();
                EXPECT_THAT(TextsUnderArrows(), testing::IsEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace yumbo
