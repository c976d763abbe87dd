// The one place that knows every part of the game, and puts them together.
#pragma once

namespace yumbo {

// Registers everything with the current world, which must be fresh, and builds the first scene. Start-up then takes a
// few frames.
void StartGame();

// True once start-up has put the main menu on screen.
bool HasGameStarted();

}  // namespace yumbo
