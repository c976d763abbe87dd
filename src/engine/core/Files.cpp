/*
 * Reads and writes whole files through POSIX descriptors. Both writers share Write, which throws
 * on failure, while Read returns nothing and SetAside only logs.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace yumbo::files {
namespace {

namespace fs = std::filesystem;

// Closes the file on every way out, exceptions included. A failed open leaves a negative value for
// the caller to check. New files are for their owner alone, and child programs do not inherit the
// descriptor.
struct Descriptor {
    Descriptor(const fs::path& file, int flags) : value(open(file.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() {
        if (value >= 0) close(value);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int value;
};

void Write(const fs::path& file, int mode, std::string_view bytes, bool flush) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const Descriptor out(file, O_WRONLY | O_CREAT | mode);
    const auto check = [&](bool succeeded) {
        if (!succeeded) throw std::system_error(errno, std::generic_category(), "Cannot write " + file.string());
    };
    check(out.value >= 0);
    // One write may take only part of the bytes, so the rest goes round again. An interrupted call
    // drops nothing and is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(out.value, bytes.data(), bytes.size());
        check(written >= 0 || errno == EINTR);
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (flush) check(fdatasync(out.value) == 0);
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (in.value < 0) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    // Zero marks the end, so an empty file gives an empty string, not nullopt.
    while (const ssize_t count = read(in.value, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer, static_cast<size_t>(count));
    }
    return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = file.string() + ".tmp";
    try {
        // The data must reach the disk before the rename, or a power cut could leave the new name
        // on incomplete content.
        Write(temporary, O_TRUNC, bytes, true);
        fs::rename(temporary, file);
    } catch (...) {
        // Whether the write or the rename failed, the old file is still in place.
        unlink(temporary.c_str());
        throw;
    }
}

void Append(const fs::path& file, std::string_view bytes) { Write(file, O_APPEND, bytes, false); }

void SetAside(const fs::path& file) {
    std::error_code error;
    fs::path target = file.string() + ".damaged";
    // Tries "x.damaged", then "x.damaged2", "x.damaged3" and so on until a name is free.
    for (int copy = 2; fs::exists(target, error); ++copy) target = fmt::format("{}.damaged{}", file.string(), copy);
    fs::rename(file, target, error);
    Log::Warning("{} is damaged and {}", file.string(), error ? "could not be set aside" : "was set aside");
}

}  // namespace yumbo::files
