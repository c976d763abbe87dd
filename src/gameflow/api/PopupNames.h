// The names under which the popups around a level are shown. Those that their opener fills are in GameflowScreens.h.
#pragma once

namespace yumbo {

inline constexpr const char* PLAY_SCREEN = "PlayScreen";
inline constexpr const char* LEAGUE_PLAY_SCREEN = "LeagueScreen";
inline constexpr const char* QUIT_GAMEPLAY_SCREEN = "QuitGameUIScreen";
inline constexpr const char* SCREEN_OUT_OF_LIVE_GAMEPLAY = "OutOfLivesGamePlayScreen";
inline constexpr const char* SCREEN_OUT_OF_LIVE_MAINMENU = "OutOfLivesMainMenuScreen";

}  // namespace yumbo
