// Whole-file reading and safe writing, for any thread. Writing throws std::system_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace yumbo::files {

// Nothing if the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Writes a temporary file, flushes it to disk and renames it, so that a kill or a full disk leaves the old content or
// the new. Makes missing folders.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

void Append(const std::filesystem::path& file, std::string_view bytes);

// Renames a file that cannot be understood to "<name>.damaged", numbered if need be, so that nothing overwrites it.
void SetAside(const std::filesystem::path& file);

}  // namespace yumbo::files
