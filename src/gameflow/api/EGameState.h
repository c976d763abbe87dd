// Where the player is: on the menus, in a level, or between the two.
#pragma once

namespace yumbo {

enum class EGameState {
    Home,      // the main menu
    GamePlay,  // a level is on the board
    Loading,   // a level has been asked for and is not on the board yet
};

}  // namespace yumbo
