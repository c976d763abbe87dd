// The settings assets that say what each episode is called and looks like. Pictures are given by their sprite names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/gfx/Sprite.h"

namespace yumbo {

// The pictures behind the home page and behind the board.
struct BackgroundElement {
    Sprite MenuBackground() const { return Sprite(_menuBackground); }
    Sprite GameBackground() const { return Sprite(_gameBackground); }

    std::string _menuBackground;
    std::string _gameBackground;
};
RECORD(BackgroundElement, _menuBackground, _gameBackground)

struct EpisodeData {
    std::string _episodeBackground;  // in the episode list
    std::string _gameBackground;     // the same while the episode is locked
    std::string _episodeName;        // a text key
};
RECORD(EpisodeData, _episodeBackground, _gameBackground, _episodeName)

// Episodes are counted from 1. One that is not listed has no name and no pictures.
struct EpisodeCollection {
    Sprite GetEpisodeBackground(int episodeId) const { return Sprite(Episode(episodeId)._episodeBackground); }
    Sprite GetGameBackground(int episodeId) const { return Sprite(Episode(episodeId)._gameBackground); }
    std::string GetEpisodeName(int episodeId) const { return Episode(episodeId)._episodeName; }

    EpisodeData Episode(int episodeId) const {
        return episodeId >= 1 && episodeId <= std::ssize(_episodeData) ? _episodeData[episodeId - 1] : EpisodeData{};
    }

    std::vector<EpisodeData> _episodeData;
};
RECORD(EpisodeCollection, _episodeData)

}  // namespace yumbo
