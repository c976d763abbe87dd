// The header's coin count once the player comes home from a level: whatever the coins became meanwhile, the header
// shows it, a gain counted up under the coin shower and a loss at once.
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "look/Words.h"
#include "market/api/IRewardController.h"
#include "play/shop/EasyLevel.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;

// Three cells, and never enough moves.
constexpr const char* kLostLevel = "moves 1\nstars 1 2 3\ngoal red 99\ngroup ? red\nboard\n? ? ?\n? ? ?\n";

class HomeCoinsTest : public GameTest {
protected:
    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }
    static std::string Coins() { return look::Grouped(Profile().CoinCount()).Display(); }

    // What the header showed while the home was in view: each figure once, in order, and whether coins showered.
    struct Seen {
        std::vector<std::string> figures;
        bool showered = false;
    };
    // From the home page, where the header is the menu's.
    void WatchTheHeader() {
        Ref<Node> coins = Node::FindWithTag("MainCanvas")->FindDeep("Header")->Find("Coins");
        game->WrapFrames([this, coins](const std::function<void()>& frame) {
            frame();
            if (!coins->ActiveInHierarchy() || Screens().IsAnyScreenOpen()) return;
            const std::string figure = coins->GetInChildren<ui::Label>()->Text();
            if (seen.figures.empty() || seen.figures.back() != figure) seen.figures.push_back(figure);
            seen.showered |= coins->FindDeep("Shower")->Require<ParticleSystem>().IsPlaying();
        });
    }

    void StartLostLevel() {
        game->StartText(kLostLevel);
        seen = {};
    }
    void RunOutOfMoves() {
        game->WaitUntil(
            [&] {
                if (TopScreen() == "OutOfMoveScreen") return true;
                game->TapCell({5, 5});
                game->Settle();
                return false;
            },
            "the last move");
        game->Settle();
    }
    // Past the warning of what is at stake, when there is any.
    void GiveUp() {
        TapAndSettle("OutOfMoveScreen/Close");
        if (TopScreen() == "OutOfMoveScreen") TapAndSettle("OutOfMoveScreen/Close");
        TapAndSettle("TryAgainScreen/Close");
    }
    void ComeHome() {
        WaitForScreen("", 60);
        game->Wait(6);
    }

    Seen seen;
};

// A gain made away from home is counted up when the home comes back; a loss shows at once; a sync that replaces the
// progress shows its count as it stands, for it is no gain to celebrate.
TEST_F(HomeCoinsTest, TheHeaderShowsWhatTheCoinsBecameWhileTheHomeWasAway) {
    struct Route {
        const char* name;
        std::function<void()> leaveAndComeBack;
        bool isCounted;
    };
    const Route routes[] = {
        {"bought in the level's shop",
         [this] {
             StartLostLevel();
             RunOutOfMoves();
             TapAndSettle("OutOfMoveScreen/PlayOn");
             WaitForScreen("GameShopScreen");
             game->Tap("GameShopScreen/pack_starter");
             TapAndSettle("StandInDialog/TestStoreBuy");
             game->Wait(1.5);
             TapAndSettle("GameShopScreen/Close");
             GiveUp();
         },
         true},
        {"spent on more moves",
         [this] {
             StartLostLevel();
             RunOutOfMoves();
             TapAndSettle("OutOfMoveScreen/PlayOn");
             RunOutOfMoves();
             GiveUp();
         },
         false},
        {"a reward in a level, and the level left by its gear",
         [this] {
             StartLostLevel();
             const Reward coins{.RewardType = RewardType::Coin, .RewardCount = 300};
             Service<IRewardControllerFactory>().CreateInstance("Coin", coins)->Claim("Test", "Level", {});
             TapAndSettle("GameHUD/Options");
             TapAndSettle("GameHUD/Quit");
             TapAndSettle("QuitGameUIScreen/Quit");
             TapAndSettle("TryAgainScreen/Close");
         },
         true},
        {"paid with no word to the header while a won level's screen shows",
         [this] {
             game->StartText(kEasyLevel);
             seen = {};
             ASSERT_TRUE(game->Bot().won);
             Profile().AddCoin(120);
             TapAndSettle("LevelCompletedScreen/Continue");
         },
         true},
        {"a sync",
         [this] {
             auto copy = ServerChoice::Controls().CopyOf(Profile().PlayerId());
             copy.coinCount += 400;
             ServerChoice::Controls().PushCopy(copy);
             game->Start(Profile().GetCurrentLevel());
             seen = {};
             TapAndSettle("GameHUD/Hammer");
             game->TapCell({5, 5});
             WaitForScreen("RefreshScreen", 40);
         },
         false},
    };

    Launch({.level = 14});
    // Short of the 100 coins that more moves cost.
    Profile().RemoveCoin(Profile().CoinCount() - 50);
    WatchTheHeader();
    for (const auto& [name, leaveAndComeBack, isCounted] : routes) {
        SCOPED_TRACE(name);
        const std::string before = Coins();
        leaveAndComeBack();
        ComeHome();
        ASSERT_NE(Coins(), before);
        ASSERT_FALSE(seen.figures.empty());
        EXPECT_EQ(seen.figures.back(), Coins());
        EXPECT_EQ(seen.showered, isCounted);
        if (isCounted) {
            EXPECT_EQ(seen.figures.front(), before);
            EXPECT_GT(seen.figures.size(), 2u);
        } else {
            EXPECT_THAT(seen.figures, ElementsAre(Coins()));
        }
    }
}

}  // namespace
}  // namespace yumbo
