// The parts of the bench. Each runs in a process of its own, and gives its figures by the names in Report.cpp.
#pragma once

#include "bench/Report.h"
#include "engine/core/Math.h"

namespace yumbo::bench {

inline constexpr Vec2 kWindowSize{540, 960};

// The real `yumbo` and `bare_window`, started in turn.
Figures MeasureStart();
// The engine alone: 300 sprites the size of a cube, each moved by a component of its own.
Figures MeasureMovingSprites();
// A level with every cell filled, painted in a window.
Figures MeasureFullBoard();
// The frames of cube with cube, of the end bonus and of a scrolling leaderboard.
Figures MeasureBusyScenes();
// The frames in which each exhibit of the gallery comes up.
Figures MeasureScreens();
// The frames in which each level loads.
Figures MeasureLevels();
// The menu's pages and some levels, in a window and with sound.
Figures MeasureMemory();
// 300 levels played by the bot in one run, on one core.
Figures MeasureLongRun();
// The local server with many players: known devices logging in, and an owner's password while many machines guess.
Figures MeasureServer();

}  // namespace yumbo::bench
