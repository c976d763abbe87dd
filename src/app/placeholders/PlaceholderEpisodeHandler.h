// Lets the game run until the real IEpisodeHandler is built.
#pragma once

#include "framework/locator/CServiceLocator.h"
#include "menu/api/IEpisodeHandler.h"

namespace yumbo {

// Registers itself on construction and stands for a game without episodes: counts are 0, titles
// empty and pictures default-made Sprites.
class PlaceholderEpisodeHandler final : public Object, public IEpisodeHandler {
public:
    PlaceholderEpisodeHandler() { CServiceLocator::Register<IEpisodeHandler>(this); }

    // Neither this task nor the next waits for anything, so a caller that awaits them goes
    // straight on.
    Task<> LoadEpisodeHandlerResources() override { co_return; }
    Task<> Initialization() override { co_return; }
    int EpisodeMaxCount() const override { return {}; }
    int PlayerEpisode() const override { return {}; }
    EpisodeLevelBound GetEpisodeLevelBound(int) const override { return {}; }
    std::string GetCurrentEpisodeTitle() const override { return {}; }
    std::string GetEpisodeTitle(int) const override { return {}; }
    Sprite GetCurrentEpisodeBackground() const override { return {}; }
    Sprite GetEpisodeBackground(int) const override { return {}; }
    Sprite GetEpisodeLockBackground(int) const override { return {}; }
    Sprite GetComingSoonBackground() const override { return {}; }
    Sprite GetChampionEpisodeBackground() const override { return {}; }
    void UpdateBackgroundElements() override {}
    // The result is false and the callback is dropped uncalled, so a caller must go on by itself
    // and not wait for it.
    bool CheckForEpisodeUnlock(Callback<>) override { return {}; }
};

}  // namespace yumbo
