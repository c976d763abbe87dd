// The folder that holds one player's saves, claimed for as long as this lives, so that two copies of the game cannot
// overwrite each other's progress.
#pragma once

#include <filesystem>

namespace yumbo {

class DataFolder {
public:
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
