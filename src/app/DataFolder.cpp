/*
 * Claims a directory by holding an exclusive flock on its descriptor from constructor to
 * destructor. The kernel drops the lock once the descriptor is closed, even after a crash, so no
 * stale lock stays behind.
 */
#include "app/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace yumbo {

namespace fs = std::filesystem;

fs::path DataFolder::Default() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "yumbo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "yumbo";
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code reportedBelow;
    fs::create_directories(_path, reportedBelow);
    // O_CLOEXEC keeps programs that the game starts from inheriting the descriptor, and the lock
    // with it.
    if (access(_path.c_str(), W_OK) == 0) _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) throw std::system_error(errno, std::generic_category(), "Cannot keep data in " + _path.string());
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, as the destructor does not run when a constructor throws.
        close(_lock);
        throw InUse("Yumbo is already running on " + _path.string() + ". For a second player use --data.");
    }
}

DataFolder::~DataFolder() { close(_lock); }

}  // namespace yumbo
