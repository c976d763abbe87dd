// Groups the levels into episodes, counted from 1, and keeps the backgrounds in step with the player's.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/gfx/Sprite.h"

namespace yumbo {

struct EpisodeLevelBound {
    int first = 0;
    int last = 0;
};

class IEpisodeHandler {
public:
    virtual ~IEpisodeHandler() = default;

    // Each awaited once by the application root.
    virtual Task<> LoadEpisodeHandlerResources() = 0;
    virtual Task<> Initialization() = 0;

    virtual int EpisodeMaxCount() const = 0;
    virtual int PlayerEpisode() const = 0;
    virtual EpisodeLevelBound GetEpisodeLevelBound(int episodeId) const = 0;
    virtual std::string GetCurrentEpisodeTitle() const = 0;
    virtual std::string GetEpisodeTitle(int episodeId) const = 0;

    virtual Sprite GetCurrentEpisodeBackground() const = 0;
    virtual Sprite GetEpisodeBackground(int episodeId) const = 0;
    virtual Sprite GetEpisodeLockBackground(int episodeId) const = 0;
    virtual Sprite GetComingSoonBackground() const = 0;
    virtual Sprite GetChampionEpisodeBackground() const = 0;
    virtual void UpdateBackgroundElements() = 0;

    // True when a new episode was entered: its unlock screen then runs `closeCallBack` as it closes.
    virtual bool CheckForEpisodeUnlock(Callback<> closeCallBack) = 0;
};

}  // namespace yumbo
