// Reads and writes the player's four save files; the profile owns it. Every load gives a usable record: the saved one,
// else the one that an older version left in its own file, else a new player's. A file that cannot be read is set
// aside, never written over.
#pragma once

#include "online/api/PlayerCookie.h"
#include "player/profile/PlayerGameMeta.h"
#include "player/profile/PlayerLiveStorage.h"
#include "player/profile/PlayerSaveGameDataV2.h"
#include "player/storage/FileHandler.h"

namespace yumbo {

class PlayerProfileDataService : public Object {
public:
    // The files of older versions.
    static constexpr const char* PLAYER_DATA_GAME_NAME = "PGD";
    static constexpr const char* PLUS_SAVE_FILE_NAME = "Inside";
    static constexpr const char* LIVE_DATA_FILE_NAME = "LivesCash";
    static constexpr const char* PLAYER_META_GAME_NAME = "PGM";
    static constexpr const char* PLAYER_COOKIE_FILE_NAME = "PLAYER";

    // Throws when the default game data is missing or does not decipher: the installation is broken.
    PlayerProfileDataService();

    Task<PlayerGameDataV2> LoadGameDataAsync();
    Task<PlayerLiveStorage> LoadLiveStorageAsync();
    Task<PlayerGameMeta> LoadGameMetaAsync();
    Task<PlayerCookie> LoadPlayerCookieAsync();

    bool SaveGameData(const PlayerGameDataV2& data);
    // These leave the write to a worker, after every queued write before it.
    void QueueGameData(const PlayerGameDataV2& data);
    void QueueLiveStorage(const PlayerLiveStorage& storage) { _fileHandlerLiveStorage.QueueSave(storage); }
    void QueueGameMeta(const PlayerGameMeta& meta) { _fileHandlerMetaData.QueueSave(meta); }
    Task<bool> SaveGameMetaAsync(const PlayerGameMeta& meta) { return _fileHandlerMetaData.SaveAsync(meta); }
    void QueuePlayerCookie(const PlayerCookie& cookie) { _fileHandlerPlayerCookie.QueueSave(cookie); }

    PlayerGameDataV2 GetDefaultData() const { return _defaultGameData; }
    // Lengthens short boost and power-up arrays with a new player's values, so that every kind can be indexed.
    void PadArrays(PlayerGameDataV2& data) const;

private:
    class GameDataFile final : public FileHandler<PlayerSaveGameDataV2> {
    public:
        using FileHandler::FileHandler;

    private:
        std::optional<PlayerSaveGameDataV2> Deserilize(const std::string& text) const override;
        std::string Serialize(const PlayerSaveGameDataV2& content) const override { return content.ToFileText(); }
    };

    Task<PlayerGameDataV2> MigrateGameData();

    GameDataFile _fileHandlerGameData{SecuredFile("PlayerSaveGameDataV2")};
    FileHandler<PlayerLiveStorage> _fileHandlerLiveStorage{SecuredFile("PlayerLiveStorageSave")};
    FileHandler<PlayerGameMeta> _fileHandlerMetaData{SecuredFile("PlayerGameMetaSave")};
    FileHandler<PlayerCookie> _fileHandlerPlayerCookie{SecuredFile("PlayerCookieSave")};
    PlayerSaveGameDataV2 _defaultGameData;
};

}  // namespace yumbo
