/*
 * Creates a card for each episode and one for the champion episode, and keeps them in step with
 * language and progress. Initialization builds them once, Onlocalize rewrites them all, and the
 * progress events only unlock.
 */
#include "menu/episodes/EpisodeScrollMap.h"

#include <ranges>

#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Element.h"
#include "menu/api/IEpisodeHandler.h"
#include "menu/episodes/EpisodeSection.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {

void EpisodeScrollMap::Initialization() {
    _leagueEpisode = AddSection();
    _episodeSections.resize(Service<IEpisodeHandler>().EpisodeMaxCount());
    // Cards are added from the top down, so episode 1 is added last but still has the first place
    // in the vector.
    for (auto section = _episodeSections.rbegin(); section != _episodeSections.rend(); ++section)
        *section = AddSection();
    Onlocalize();

    for (ETypeEvent event : {ETypeEvent::OnEpisodeUnlocked, ETypeEvent::OnRefreshProgress})
        Events().ListenToEvent(event, Bind(this, &EpisodeScrollMap::RefreshEpisodesState));
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &EpisodeScrollMap::Onlocalize));
}

EpisodeSection& EpisodeScrollMap::AddSection() {
    const look::Element section("Section", [](Node& node) { LayOut(node.Add<EpisodeSection>()); });
    return look::Build(*_scrollRect, section).Require<EpisodeSection>();
}

void EpisodeScrollMap::Onlocalize() {
    const auto& episodes = Service<IEpisodeHandler>();
    for (int episode = 1; const Ref<EpisodeSection>& section : _episodeSections) {
        section->SetEpisodeData(episode++, episodes);
        // Locks even the cards already won, so RefreshEpisodesState has to follow.
        section->SetEpisodeLockState();
    }
    RefreshEpisodesState();
    _leagueEpisode->SetChampion(episodes.GetChampionEpisodeBackground());
}

void EpisodeScrollMap::RefreshEpisodesState() {
    // The view stops at the end of the list, so a player in episode 15, the champion one, unlocks
    // just the 14 cards.
    for (const auto& section : _episodeSections | std::views::take(Service<IEpisodeHandler>().PlayerEpisode()))
        section->SetEpisodeUnLockState();
}

Task<> EpisodeScrollMap::OnEnter() {
    PlaySound(EClipName::ButtonClick);
    const auto& episodes = Service<IEpisodeHandler>();
    // 0 is the bottom and 1 the top. With 14 episodes, episode 1 gives 0, episode 8 gives 0.5 and
    // the champion episode, 15, gives 1.
    _scrollRect->SetVerticalNormalizedPosition(static_cast<float>(episodes.PlayerEpisode() - 1) /
                                               static_cast<float>(episodes.EpisodeMaxCount()));
    co_return;
}

}  // namespace yumbo
