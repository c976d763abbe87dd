// The one place that knows every part of the game, and puts them together.
#pragma once

namespace yumbo {

// What the program logs once the home page is on display and takes taps. The bench waits for it.
inline constexpr const char* kReadyMessage = "Ready to play";

// Registers everything with the current world, which must be fresh, and builds the first scene. Start-up then takes a
// few frames.
void StartGame();

// True once start-up has put the main menu on screen.
bool HasGameStarted();

}  // namespace yumbo
