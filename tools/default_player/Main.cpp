// Writes the enciphered resource that a new player's game data is made from. Run it after changing the starting values
// below or the key of CryptographySettings:
//
//     default_player assets/settings/resources
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "gameflow/api/IHeartManager.h"
#include "player/profile/PlayerSaveGameDataV2.h"
#include "player/storage/Cryptographer.h"

namespace yumbo {
namespace {

// Members not named here keep their defaults. The vectors need parentheses: they mean so many
// copies of a value, where braces would list elements. Their lengths come from the kind counts, so
// a further kind starts with a count of 0, and a further power-up locked, without an edit here.
PlayerGameDataV2 StartingValues() {
    return {
        .LevelIndex = 1,
        .CoinCount = 250,
        .IsPowerUpLock = std::vector<bool>(PlayerGameDataV2::kPowerUpKinds, true),
        .PowerUpCounts = std::vector<int32_t>(PlayerGameDataV2::kPowerUpKinds, 0),
        .BoostCounts = std::vector<int32_t>(PlayerGameDataV2::kBoostKinds, 0),
        .BoostLockState = true,
        .BoostLock = true,
        .TeamId = -1,
        .FlagId = -1,
        .PlayerBan = PlayerBan{.ban = false},
        .HeartCount = IHeartManager::kDefaultMaxHeartCount,
        .CrownRushLevel = -1,
    };
}

// Reads the settings from the same folder that it writes to. Reading, parsing and encrypting all
// come before the write, so a failure in any of them leaves the earlier resource as it was.
void WriteResource(const std::filesystem::path& resources) {
    const auto settings = files::Read(resources / "CryptographySettings.json");
    if (!settings) throw std::runtime_error("That folder has no CryptographySettings.json");

    const Cryptographer cipher(FromJsonText<CryptographySettings>(*settings), {});
    const std::string text = PlayerSaveGameDataV2::From(StartingValues()).ToFileText();
    // The newline is added after encryption and is not part of the cipher text.
    files::WriteAtomically(resources / "DefaultPlayerGameData.txt", cipher.Encrypt(text) + '\n');
    // Prints the plain text, to show what was enciphered.
    fmt::print("{}\n", text);
}

}  // namespace
}  // namespace yumbo

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::runtime_error("usage: default_player RESOURCES_FOLDER");
        yumbo::WriteResource(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
