// The list of all episodes, from the first at the bottom to the champion episode at the top. It takes the main menu's
// place while it is open, and starts at the player's own episode.
#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "menu/episodes/EpisodeScreen.h"

namespace yumbo {

class EpisodeSection;

class EpisodeScrollMap final : public EpisodeScreen {
public:
    static constexpr const char* SCREEN_NAME = "EpisodeScrollMap";

    void Initialization() override;
    Task<> OnEnter() override;
    void OnCancelButtonClick() override { OnClose(); }

private:
    friend void LayOut(EpisodeScrollMap& screen);

    EpisodeSection& AddSection();
    void Onlocalize();
    // Only ever unlocks.
    void RefreshEpisodesState();

    std::vector<Ref<EpisodeSection>> _episodeSections;  // episode 1 first
    Ref<EpisodeSection> _leagueEpisode;
    Ref<ui::ScrollView> _scrollRect;
};

}  // namespace yumbo
