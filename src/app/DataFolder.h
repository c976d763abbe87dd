// The folder that holds one player's saves, claimed for as long as this lives, so that two copies of the game cannot
// overwrite each other's progress.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace yumbo {

class DataFolder {
public:
    // Another copy of the game holds the folder.
    struct InUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // "yumbo" under XDG_DATA_HOME.
    static std::filesystem::path Default();

    // Makes the folder if need be. Throws, with one line for the player, if it cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace yumbo
