/*
 * Turns the player's stored files into usable records and hands changed records back to the file
 * handlers. Each loader asks its handler first; when that yields nothing, it sets the file aside,
 * looks for the older file through LoadLegacy, saves what it ends up with and deletes the older
 * file only once that save has succeeded. Game data goes through MigrateGameData instead, since it
 * merges two older files and must pass a validation check. The default game data, deciphered once
 * in the constructor, is both a new player's save and the pattern from which PadArrays fills short
 * arrays.
 */
#include "player/profile/PlayerProfileDataService.h"

#include "engine/scene/Assets.h"
#include "framework/files/IFileSystem.h"
#include "framework/locator/CServiceLocator.h"
#include "player/profile/PlayerGameDataV1.h"
#include "player/profile/PlayerPlusData.h"
#include "player/storage/Cryptographer.h"

namespace yumbo {
namespace {

constexpr int kExtraLifeSlots = 31;

std::string DefaultGameDataCipherText() {
    const auto text = Assets::Load<std::string>(Assets::kResources, "DefaultPlayerGameData");
    if (!text) throw std::runtime_error("The resource DefaultPlayerGameData is missing");
    return *text;
}

// The resource was written for the power-ups of its day, and the table of power-ups decides how many there are: one
// added since starts locked, with none, as every power-up does.
PlayerSaveGameDataV2 DefaultGameData() {
    auto data = FromJsonText<PlayerSaveGameDataV2>(Cryptographer().Decrypt(DefaultGameDataCipherText()));
    // resize would also cut a longer table, so both arrays end with exactly kPowerUpKinds entries.
    // PadArrays takes its target length from them.
    data.IsPowerUpLock.resize(PlayerGameDataV2::kPowerUpKinds, true);
    data.PowerUpCounts.resize(PlayerGameDataV2::kPowerUpKinds, 0);
    return data;
}

// An unreadable file must not stop every start-up, so it counts as absent.
template <class Record>
std::optional<Record> LoadLegacy(const char* name) {
    try {
        return Service<IFileSystem>().DeserializeAndLoad<Record>(name);
    } catch (...) {
        Log::Exception();
        return std::nullopt;
    }
}

void DeleteLegacy(const char* name) { Service<IFileSystem>().DeleteFile(name); }

// Appends only the missing tail: {5, 2} against defaults {0, 0, 0} becomes {5, 2, 0}. Entries
// already there keep their values, and a vector longer than the defaults is left alone.
template <class Value>
void Pad(std::vector<Value>& values, const std::vector<Value>& defaults) {
    while (values.size() < defaults.size()) values.push_back(defaults[values.size()]);
}

}  // namespace

// Another device's cipher garbles only the first eight bytes, which now and then leaves valid JSON whose first key is
// misspelt. Taking that for a save would put the player at level 0.
std::optional<PlayerSaveGameDataV2> PlayerProfileDataService::GameDataFile::Deserilize(const std::string& text) const {
    auto data = FileHandler::Deserilize(text);
    // The raw text is searched because the parsed record no longer tells whether the key was
    // there. An empty result from the base class passes through without this check.
    if (data && text.find(R"("LevelIndex")") == std::string::npos) throw JsonError("the game data has no level");
    return data;
}

PlayerProfileDataService::PlayerProfileDataService() : _defaultGameData(DefaultGameData()) {}

Task<PlayerGameDataV2> PlayerProfileDataService::LoadGameDataAsync() {
    std::optional<PlayerGameDataV2> data = co_await _fileHandlerGameData.LoadAsync();
    if (!data) {
        // Must come before the migration, which saves to this same file and would otherwise
        // replace the unread one.
        _fileHandlerGameData.SetAside();
        co_return co_await MigrateGameData();
    }
    // A save written before a boost or power-up was added has shorter arrays, and the profile's
    // .at() lookups would throw for the new kind.
    PadArrays(*data);
    co_return *data;
}

// Either older file may be missing without the other: lives are merged into the defaults if there
// is no older game data, and older game data is kept if there are no older lives.
Task<PlayerGameDataV2> PlayerProfileDataService::MigrateGameData() {
    const auto legacyData = LoadLegacy<PlayerGameDataV1>(PLAYER_DATA_GAME_NAME);
    const auto legacyLives = LoadLegacy<PlayerPlusData>(PLUS_SAVE_FILE_NAME);

    PlayerSaveGameDataV2 data = legacyData ? PlayerSaveGameDataV2::From(*legacyData) : _defaultGameData;
    if (legacyLives) data.TakeLivesFrom(*legacyLives);
    // Checked after the lives are merged, so a bad value from either source sends the player to
    // the complete defaults, not to a half-repaired mixture.
    if (!data.CheckDataValidation()) data = _defaultGameData;
    PadArrays(data);

    // If this save fails, the older files stay and the next start migrates them again. A file that
    // LoadLegacy could not read is not deleted either.
    if (co_await _fileHandlerGameData.SaveAsync(data)) {
        if (legacyData) DeleteLegacy(PLAYER_DATA_GAME_NAME);
        if (legacyLives) DeleteLegacy(PLUS_SAVE_FILE_NAME);
    }
    co_return data;
}

Task<PlayerLiveStorage> PlayerProfileDataService::LoadLiveStorageAsync() {
    auto storage = co_await _fileHandlerLiveStorage.LoadAsync();
    if (!storage) {
        _fileHandlerLiveStorage.SetAside();
        storage = LoadLegacy<PlayerLiveStorage>(LIVE_DATA_FILE_NAME);
        if (!storage) storage.emplace().SetDefault(kExtraLifeSlots);
        if (co_await _fileHandlerLiveStorage.SaveAsync(*storage)) DeleteLegacy(LIVE_DATA_FILE_NAME);
    }
    // Runs on both paths, so counts read from an existing file are clamped as well as migrated
    // ones.
    storage->ClampCounts();
    co_return *storage;
}

Task<PlayerGameMeta> PlayerProfileDataService::LoadGameMetaAsync() {
    auto meta = co_await _fileHandlerMetaData.LoadAsync();
    // Noted before meta is filled in, because afterwards it holds a value on either path and no
    // longer tells whether the older file was used.
    const bool isMigrating = !meta;
    if (isMigrating) {
        _fileHandlerMetaData.SetAside();
        meta = LoadLegacy<PlayerGameMeta>(PLAYER_META_GAME_NAME).value_or(PlayerGameMeta{});
    }
    meta->CheckValidation();
    // Saved on every load, not only after a migration, since CheckValidation may have changed the
    // record.
    const bool isSaved = co_await _fileHandlerMetaData.SaveAsync(*meta);
    if (isMigrating && isSaved) DeleteLegacy(PLAYER_META_GAME_NAME);
    co_return *meta;
}

Task<PlayerCookie> PlayerProfileDataService::LoadPlayerCookieAsync() {
    auto cookie = co_await _fileHandlerPlayerCookie.LoadAsync();
    if (!cookie) {
        _fileHandlerPlayerCookie.SetAside();
        cookie = LoadLegacy<PlayerCookie>(PLAYER_COOKIE_FILE_NAME);
        // An older cookie that fails its own check is dropped for an empty one, which leaves the
        // player without login details instead of with broken ones.
        if (!cookie || !cookie->IsValid()) cookie = PlayerCookie{};
        if (co_await _fileHandlerPlayerCookie.SaveAsync(*cookie)) DeleteLegacy(PLAYER_COOKIE_FILE_NAME);
    }
    co_return *cookie;
}

bool PlayerProfileDataService::SaveGameData(const PlayerGameDataV2& data) {
    return _fileHandlerGameData.Save(PlayerSaveGameDataV2::From(data));
}

void PlayerProfileDataService::QueueGameData(const PlayerGameDataV2& data) {
    _fileHandlerGameData.QueueSave(PlayerSaveGameDataV2::From(data));
}

// The server's arrays pass through here too, in PlayerProfile::SetRemoteGameData, so both sources
// end up with an entry for every kind.
void PlayerProfileDataService::PadArrays(PlayerGameDataV2& data) const {
    Pad(data.BoostCounts, _defaultGameData.BoostCounts);
    Pad(data.PowerUpCounts, _defaultGameData.PowerUpCounts);
    Pad(data.IsPowerUpLock, _defaultGameData.IsPowerUpLock);
}

}  // namespace yumbo
