// The whole game on boards whose outcome is certain. It is offline, except in the league, which needs the server.
#pragma once

#include "board/api/ILevelManager.h"
#include "board/data/LevelText.h"
#include "drive/BoardView.h"
#include "engine/scene/Assets.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/IVantoGameManager.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"
#include "support/SmallestMove.h"

namespace yumbo {

class LevelFlowTest : public GameTest {
protected:
    // Late enough for everything to be unlocked and taught.
    static constexpr int kLevel = 277;
    static constexpr int kLeague = 281;

    // Any tap in the red corner is a move, and meets the first goal. The second cannot be met.
    static std::string Board(int moves, bool winnable = false) { return RedCornerLevel(moves, winnable); }

    // Every level that the player can get to from `level` is this board.
    void LaunchAt(int level, const std::string& board) {
        Launch({.level = level, .server = level < kLeague ? "none" : ""});
        for (const int id : {level, level + 1, Level().LeagueStartIndex()})
            Assets::Add("leveldata", fmt::format("Level{}", id), ParseLevel(board, "board"));
    }

    void PlayFromMenu() {
        TapAndSettle("MainMenu/Play");
        TapAndSettle(TopScreen() + "/Play");
        WaitForBoard();
    }

    void WaitForBoard() {
        game->WaitUntil([&] { return game->IsInLevel() && TopScreen().empty() && !Hud().IsInputLock(); }, "the board");
        game->Settle();
    }

    void WaitForMenu() {
        game->WaitUntil([] { return Service<IVantoGameManager>().GameState() == EGameState::Home; }, "the menu");
        game->ReachHome();
        EXPECT_TRUE(game->CanTap("MainMenu/Play"));
    }

    void Move() {
        game->TapCell({1, 1});
        game->Settle();
    }

    void Back() {
        game->Press(Key::Back);
        game->Wait(1);
    }

    // From a level of one move.
    void LoseAndGiveUp() {
        Move();
        // Twice when there is something to be warned of.
        for (int closes = 0; TopScreen() == "OutOfMoveScreen"; ++closes) {
            ASSERT_LT(closes, 2) << "The offer of more moves does not close";
            TapAndSettle("OutOfMoveScreen/Close");
        }
        WaitForScreen("TryAgainScreen");
    }

    static void SetCoins(uint32_t coins) {
        Profile().RemoveCoin(Profile().CoinCount());
        Profile().AddCoin(coins);
    }

    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }
    static ILevelManager& Level() { return Service<ILevelManager>(); }
    static IGameHUD& Hud() { return Service<IGameHUD>(); }
};

}  // namespace yumbo
