// A save file: its name on the first line, then its content before enciphering or framing. With a "!" before the name
// the content is the file's very bytes. The profile must load, be usable, and save.
#include "board/api/ItemEnums.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/VirtualClock.h"
#include "framework/events/EventManager.h"
#include "framework/files/FileSystem.h"
#include "fuzz/FuzzTarget.h"
#include "player/profile/PlayerProfile.h"
#include "player/profile/PlayerProfileDataService.h"
#include "presentation/api/IPowerUpManager.h"

namespace yumbo::fuzz {
namespace {

using Files = PlayerProfileDataService;

constexpr std::string_view kSaves[] = {"PlayerSaveGameDataV2", "PlayerLiveStorageSave", "PlayerGameMetaSave",
                                       "PlayerCookieSave"};
// These names are written through the file system's binary text call, or as raw bytes to a ".bin"
// file, whereas those in kSaves go through StoredText.
constexpr std::string_view kLegacySaves[] = {Files::PLAYER_DATA_GAME_NAME, Files::PLUS_SAVE_FILE_NAME,
                                             Files::LIVE_DATA_FILE_NAME, Files::PLAYER_META_GAME_NAME,
                                             Files::PLAYER_COOKIE_FILE_NAME};

// Reads and changes the loaded profile in many ways, so that odd values from the file meet the
// code that works with them. Nothing is caught here: an exception from any call leaves Feed as a
// fault.
void Use(IPlayerProfile& profile) {
    profile.GetPlayerDataDictionary();
    profile.AddLevelIndex({});
    profile.ClearPlayerGameMeta(profile.GetCurrentLevel() / 2);
    profile.PlayerLeagueMulti();
    profile.AddCoin(100);
    profile.AddStars(3);
    profile.AddBoostCount(1, EBoostType::Bomb);
    profile.UnlockAllBoost();
    profile.AddPowerUpCount(1, EPowerUpType::Hammer);
    profile.RemoveHeart(1);
    profile.AddHeart(1);
    profile.AddExtraHeart(1, ExtraHeartType{});
    profile.RemoveExtraHeart(ExtraHeartType::StarChestHeart);
    profile.SetCrownRushState(true);
    profile.AddCrownRushLevel();
    // Index 0 exists only when there is at least one life, and a loaded file may hold none.
    if (profile.LiveCounts() > 0) profile.RemoveExtraLive(0);
    profile.RemoveUsedLiveIds(static_cast<int>(profile.UsedLiveIds().size()));
    profile.AllLiveCounts();
    profile.NormalizedGameData();
    if (!profile.SaveGameData()) throw std::logic_error("The profile cannot be saved");
}

class SaveTarget final : public FuzzTarget {
    void Feed(std::string_view input) override {
        const bool isRaw = input.starts_with('!');
        // The flag counts as 0 or 1 here, so "!PlayerCookieSave" loses its first character and a
        // plain name stays whole.
        const std::string name = TakeUntil(input, "\n").substr(isRaw);
        const bool isLegacy = std::ranges::count(kLegacySaves, name) > 0;
        if (!isLegacy && std::ranges::count(kSaves, name) == 0) return;

        // Folder, clock and world are made anew for each input, so no save carries over to the
        // next. The profile is declared after them and therefore destroyed before them.
        const TemporaryFolder data;
        VirtualClock clock;
        World world({.dataFolder = data.Path(), .utcNow = clock.Reader()});
        EventManager events;
        FileSystem legacyFiles;
        // The StoredText is made in the raw case too, because it knows the path of a current save.
        // Whichever way is taken, the file must be written before the profile is initialised.
        if (StoredText file(SecuredFile(name), name); isRaw) {
            files::WriteAtomically(isLegacy ? data.Path() / (name + ".bin") : file.FilePath(), input);
        } else {
            isLegacy ? legacyFiles.WriteTextOnBinaryFile(input, name) : file.Write(std::string(input));
        }

        PlayerProfile profile;
        // Loading is a task that may need several steps of the world, so the clock is stepped
        // until it is done and only then is the profile used.
        const Task<> loading = profile.Initialization();
        while (!loading.IsDone()) clock.Step(world);
        loading.Result();
        Use(profile);
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeSaveTarget() { return std::make_unique<SaveTarget>(); }

}  // namespace yumbo::fuzz
