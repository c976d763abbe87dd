/*
 * Stops the looping sound and updates the backgrounds on opening; EpisodeScreen does the fading
 * and the closing.
 */
#include "menu/episodes/LeagueEpisode.h"

#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IAudioManager.h"
#include "menu/api/IEpisodeHandler.h"

namespace yumbo {

Task<> LeagueEpisode::OnEnter() {
    Service<IAudioManager>().StopCurrentLoopSource();
    Service<IEpisodeHandler>().UpdateBackgroundElements();
    co_return;
}

}  // namespace yumbo
