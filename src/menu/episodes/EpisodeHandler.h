// Groups the levels into episodes: ten of 20 levels, four of 40, and the champion episode for all beyond. It keeps the
// backgrounds in step with the player's episode and announces a new one. The application root owns it.
#pragma once

#include "framework/resources/AssetBundle.h"
#include "menu/api/IEpisodeHandler.h"
#include "menu/episodes/EpisodeAssets.h"

namespace yumbo {

class SpriteCollection;

class EpisodeHandler final : public Object, public IEpisodeHandler {
public:
    static constexpr int EPISODE_MAX_COUNT = 14;
    static constexpr int kChampionEpisode = EPISODE_MAX_COUNT + 1;

    struct AssetAddress {
        std::string bundle;
        std::string name;
    };

    static int GetMapIdForLevel(int level);
    // The champion episode, which has no end, gives the levels of the one before it.
    static EpisodeLevelBound GetLevelsForEpisode(int episodeNo);
    static AssetAddress BackgroundAddress(int episodeId);

    EpisodeHandler();

    // Starts the loads that Initialization then waits for.
    Task<> LoadEpisodeHandlerResources() override;
    // The same loads, one after another.
    Task<> LoadingResourceForEditor();
    Task<> Initialization() override;

    int EpisodeMaxCount() const override { return EPISODE_MAX_COUNT; }
    int PlayerEpisode() const override;
    EpisodeLevelBound GetEpisodeLevelBound(int episodeId) const override { return GetLevelsForEpisode(episodeId); }
    std::string GetCurrentEpisodeTitle() const override { return GetEpisodeTitle(PlayerEpisode()); }
    std::string GetEpisodeTitle(int episodeId) const override;

    Sprite GetCurrentEpisodeBackground() const override { return GetEpisodeBackground(PlayerEpisode()); }
    Sprite GetEpisodeBackground(int episodeId) const override;
    Sprite GetEpisodeLockBackground(int episodeId) const override;
    Sprite GetComingSoonBackground() const override { return GetChampionEpisodeBackground(); }
    Sprite GetChampionEpisodeBackground() const override;
    Sprite GetCurrnetMenuBackground() const;
    Sprite GetCurrnetGameBackground() const;
    void UpdateBackgroundElements() override;

    bool CheckForEpisodeUnlock(Callback<> closeCallBack) override;

private:
    // What cannot be loaded is logged, and leaves `target` as it was.
    template <class T>
    Task<> Load(Asset<T>* target, AssetAddress address);
    Task<> LoadMenuBackground(int episodeId);
    Task<> LoadMenuBackgroundAsync(int episodeId);
    void InitialBackground();
    void RefreshProgress();
    Task<> SendEpisodeUnlockMessage();
    Task<> SendLeagueUnlockMessage();
    Task<> ShowUnlockScreen(std::string name);

    Asset<BackgroundElement> _currentMenuBack;
    Asset<EpisodeCollection> _episodeCollection;
    Asset<SpriteCollection> _episodeSprites;
    int _startEpisode = 0;  // only a later one is new to the player
    int _loadCounter = 0;
    Callback<> _closeCallBack;
};

}  // namespace yumbo
