// The whole game, offline, for a player who has every boost and power-up.
#pragma once

#include "board/api/ILevelManager.h"
#include "board/api/IScoreManager.h"
#include "board/grid/GridManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IGameHUD.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"

namespace yumbo {

class BoardPlayTest : public GameTest {
protected:
    static constexpr int kLevel = 40;

    // Derived tests begin with the game already launched at kLevel and without a server, so their
    // bodies only have to start a level.
    void SetUp() override {
        GameTest::SetUp();
        Launch({.level = kLevel, .server = "none"});
    }

    // The locator hands out the interface and the cast gives tests the concrete GridManager; as a
    // reference cast it throws std::bad_cast if the service is of another class.
    static GridManager& Board() { return dynamic_cast<GridManager&>(Service<IGridManager>()); }
    static ILevelManager& Level() { return Service<ILevelManager>(); }
    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }
    static unsigned Score() { return Service<IScoreManager>().ScoreValue(); }
};

}  // namespace yumbo
