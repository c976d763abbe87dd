/*
 * Maps levels to episodes, loads the episode pictures and names, and announces a newly reached
 * episode. Loads run in the background and are counted in _loadCounter, which Initialization waits
 * on. _startEpisode holds the last episode already accounted for; CheckForEpisodeUnlock compares
 * the player's current one with it. The background getters read whatever has loaded so far, and
 * InitialBackground hands the current pair to the board and the home page.
 */
#include "menu/episodes/EpisodeHandler.h"

#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/resources/IResourceManagement.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/popups/LevelNames.h"
#include "menu/api/IMainMenuHome.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/SpriteCollection.h"

namespace yumbo {
namespace {

constexpr const char* CHAMPION_BACKGROUND_BUNDLE_NAME = "championbundle";
constexpr const char* CHAMPION_BACKGROUND_ASSET_NAME = "ChampionBackground";
constexpr const char* BACKGROUND_BUNDLE_NAME = "backgrounds";
constexpr const char* SPRITE_MENU_NAME = "Background";
constexpr const char* EPISODE_ATLAS_NAME = "episodeatlas1";
constexpr const char* EPISODE_COLLECTION_NAME = "EpisodeDataCollection";
constexpr const char* EPISODE_SPRITE_ASSET_NAME = "EpisodeSpriteAsset";
constexpr const char* kSpriteBundle = "spritedatabase";
constexpr int EPISODE_BACKGROUND_COUNT = 3;  // to a bundle

constexpr int kShortEpisodes = 10;
constexpr int kShortLength = 20;
constexpr int kLongLength = 40;

// In seconds.
constexpr double kEpisodeUnlockDelay = 0.5;
constexpr double kLeagueUnlockDelay = 0.25;

// The first ten episodes have 20 levels each and later ones 40: episode 10 ends at level 200 and
// episode 12 at 200 + 2 * 40 = 280. Episode 0 gives 0, which GetLevelsForEpisode needs to start
// episode 1 at level 1.
int LastLevelOf(int episode) {
    return std::min(episode, kShortEpisodes) * kShortLength + std::max(episode - kShortEpisodes, 0) * kLongLength;
}

int CurrentLevel() { return Service<IPlayerProfile>().GetCurrentLevel(); }

}  // namespace

// Climbs until the level fits: level 20 is in episode 1, 21 in episode 2 and 201 in episode 11.
// Levels below 1 also give episode 1, and whatever lies past the regular ends stops at
// kChampionEpisode.
int EpisodeHandler::GetMapIdForLevel(int level) {
    int episode = 1;
    while (episode < kChampionEpisode && level > LastLevelOf(episode)) ++episode;
    return episode;
}

EpisodeLevelBound EpisodeHandler::GetLevelsForEpisode(int episodeNo) {
    // Numbers out of range get the bounds of the nearest episode. Episode 11 gives levels 201 to
    // 240.
    const int episode = std::clamp(episodeNo, 1, EPISODE_MAX_COUNT);
    return {LastLevelOf(episode - 1) + 1, LastLevelOf(episode)};
}

EpisodeHandler::AssetAddress EpisodeHandler::BackgroundAddress(int episodeId) {
    if (episodeId > EPISODE_MAX_COUNT) return {CHAMPION_BACKGROUND_BUNDLE_NAME, CHAMPION_BACKGROUND_ASSET_NAME};
    // Bundles are numbered from 1 and hold three episodes each: episode 3 is in "backgrounds1",
    // and episode 7 is "Background7" in "backgrounds3", as (7 - 1) / 3 + 1 = 3.
    return {fmt::format("{}{}", BACKGROUND_BUNDLE_NAME, (episodeId - 1) / EPISODE_BACKGROUND_COUNT + 1),
            fmt::format("{}{}", SPRITE_MENU_NAME, episodeId)};
}

// Registered before anything is loaded, so callers can reach the getters while the assets are
// still empty.
EpisodeHandler::EpisodeHandler() { CServiceLocator::Register<IEpisodeHandler>(this); }

// The target is written only on success, so a failed load keeps the earlier asset. It must outlive
// the load; the callers here pass fields of the handler.
template <class T>
Task<> EpisodeHandler::Load(Asset<T>* target, AssetAddress address) {
    ++_loadCounter;
    if (Asset<T> asset = co_await Resources().LoadAssetAsync<T>(address.bundle, address.name)) {
        *target = std::move(asset);
    } else {
        Log::Error("There is no {} asset in {} bundle", address.name, address.bundle);
    }
    // Lowered after a failure too, or Initialization would wait forever.
    --_loadCounter;
}

// Starts the three loads without waiting for them; Initialization does the waiting through the
// counter.
Task<> EpisodeHandler::LoadEpisodeHandlerResources() {
    Load(&_episodeCollection, {EPISODE_ATLAS_NAME, EPISODE_COLLECTION_NAME});
    Load(&_episodeSprites, {kSpriteBundle, EPISODE_SPRITE_ASSET_NAME});
    LoadMenuBackground(PlayerEpisode());
    co_return;
}

// Unlike LoadEpisodeHandlerResources, this one loads in sequence and ends only when all three
// loads are done.
Task<> EpisodeHandler::LoadingResourceForEditor() {
    co_await LoadMenuBackground(PlayerEpisode());
    co_await Load(&_episodeSprites, {kSpriteBundle, EPISODE_SPRITE_ASSET_NAME});
    co_await Load(&_episodeCollection, {EPISODE_ATLAS_NAME, EPISODE_COLLECTION_NAME});
}

Task<> EpisodeHandler::LoadMenuBackground(int episodeId) {
    return Load(&_currentMenuBack, BackgroundAddress(episodeId));
}

Task<> EpisodeHandler::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnGameStart, Bind(this, &EpisodeHandler::InitialBackground));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &EpisodeHandler::RefreshProgress));
    // The starting point for unlocks: only episodes reached after this are announced.
    _startEpisode = PlayerEpisode();
    while (_loadCounter > 0) co_await NextFrame();
}

int EpisodeHandler::PlayerEpisode() const { return GetMapIdForLevel(CurrentLevel()); }

// Like the getters below, it gives an empty result while its asset is not there.
std::string EpisodeHandler::GetEpisodeTitle(int episodeId) const {
    return _episodeCollection ? _episodeCollection->GetEpisodeName(episodeId) : "";
}

Sprite EpisodeHandler::GetEpisodeBackground(int episodeId) const {
    return _episodeCollection ? _episodeCollection->GetEpisodeBackground(episodeId) : Sprite();
}

// The locked picture is the _gameBackground of the episode's list entry, not the background of the
// board.
Sprite EpisodeHandler::GetEpisodeLockBackground(int episodeId) const {
    return _episodeCollection ? _episodeCollection->GetGameBackground(episodeId) : Sprite();
}

Sprite EpisodeHandler::GetChampionEpisodeBackground() const {
    return _episodeSprites ? (*_episodeSprites)[0] : Sprite();
}

Sprite EpisodeHandler::GetCurrnetMenuBackground() const {
    return _currentMenuBack ? _currentMenuBack->MenuBackground() : Sprite();
}

Sprite EpisodeHandler::GetCurrnetGameBackground() const {
    return _currentMenuBack ? _currentMenuBack->GameBackground() : Sprite();
}

void EpisodeHandler::InitialBackground() {
    Service<IGameHUD>().SetBackground(GetCurrnetGameBackground());
    Service<IMainMenuHome>().SetBackground(GetCurrnetMenuBackground());
}

// Does not wait: the old backgrounds stay up until the new asset has arrived and InitialBackground
// runs again.
void EpisodeHandler::UpdateBackgroundElements() { LoadMenuBackgroundAsync(PlayerEpisode()); }

Task<> EpisodeHandler::LoadMenuBackgroundAsync(int episodeId) {
    co_await LoadMenuBackground(episodeId);
    InitialBackground();
}

void EpisodeHandler::RefreshProgress() {
    // Moves the starting point along with the refreshed progress, so that episodes gained this way
    // are not announced as unlocked.
    _startEpisode = PlayerEpisode();
    UpdateBackgroundElements();
}

// Returns true if an unlock screen is on its way, and the callback then runs when that screen
// closes. On false the callback is only stored, not run. Going from level 20 to 21 moves the
// player from episode 1 to 2 and gives true once; the next call finds both equal.
bool EpisodeHandler::CheckForEpisodeUnlock(Callback<> closeCallBack) {
    _closeCallBack = std::move(closeCallBack);
    if (PlayerEpisode() <= _startEpisode) return false;
    _startEpisode = PlayerEpisode();
    if (IsPlayerInLeague()) {
        Tasks().StartDelayTask(Bind(this, &EpisodeHandler::SendLeagueUnlockMessage), kLeagueUnlockDelay);
    } else {
        Tasks().StartDelayTask(Bind(this, &EpisodeHandler::SendEpisodeUnlockMessage), kEpisodeUnlockDelay);
    }
    return true;
}

Task<> EpisodeHandler::SendEpisodeUnlockMessage() {
    Screens().CloseMainMenu();
    co_await ShowUnlockScreen("EpisodeUnlock");
    Events().BroadcastEvent(ETypeEvent::OnEpisodeUnlocked);
}

// Neither closes the main menu nor broadcasts OnEpisodeUnlocked, as the message for an ordinary
// episode does.
Task<> EpisodeHandler::SendLeagueUnlockMessage() { return ShowUnlockScreen("LeagueEpisode"); }

Task<> EpisodeHandler::ShowUnlockScreen(std::string name) {
    co_await Screens().ShowAsync(name,
                                 {.closePreviouseScreen = true, .showBlackScreen = false, .onClose = _closeCallBack});
}

}  // namespace yumbo
