// The part of a file handler that does not depend on the record: one text in one file, perhaps enciphered.
//
// A text replaces the old one through a temporary file, so a kill or a full disk leaves one or the other. Writes reach
// the disk in the order they were asked for, whichever thread or handler of the file performs them, and a queued write
// of another file that was asked for earlier comes first. A read gives the newest text asked for. Failures are thrown,
// or logged for a queued write.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "player/storage/FileOptions.h"

namespace yumbo {

class StoredText : public Object {
public:
    StoredText(const FileSetup& setupAction, const std::string& fallbackName);
    ~StoredText() override;

    const std::string& FileName() const { return _fileName; }
    const std::filesystem::path& FilePath() const { return _filePath; }
    FileOptions& Options() { return _options; }

    // The deciphered and converted text. A missing file is created, and reads as empty.
    std::string Read();
    Task<std::string> ReadAsync();
    void Write(const std::string& text);
    Task<> WriteAsync(std::string text);
    // Leaves the write to a worker, after every queued write before it, and returns at once. From the main thread.
    void Queue(const std::string& text);
    // Also while the first write waits.
    bool Exists() const;
    void Delete();
    // Renames the file, unless it is empty, so that no write replaces it.
    void SetAside();

private:
    class Disk;

    static std::shared_ptr<Disk> ShareDisk(const std::filesystem::path& path);
    std::string Decode(std::string content) const;
    void Enqueue(const std::string& text);

    FileOptions _options;
    std::string _fileName;
    std::filesystem::path _filePath;
    std::shared_ptr<Disk> _disk;  // shared with workers, which may outlive this object
};

}  // namespace yumbo
