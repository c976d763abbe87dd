// Keeps one record as JSON in one file of the data folder. There is no cache: every call goes to the file. Nothing
// here throws: a failure is logged, and reported as no record or false.
//
//     FileHandler<MaxHeartData> file{SecuredFile("MaxHeartData")};
//     FileHandler<std::string> log{[](FileOptionsBuilder& b) { b.FileName("MarketLogs").Append(); }};
//
// A file of records of several classes is a FileHandler<Json>, read through a CustomJsonConverter.
#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "framework/utility/TypeName.h"
#include "player/storage/StoredText.h"

namespace yumbo {

template <class T>
class IFileHandler {
public:
    virtual ~IFileHandler() = default;

    // The name on disk, hashed or not.
    virtual const std::string& FileName() const = 0;
    virtual const std::filesystem::path& FilePath() const = 0;
    // A new cipher or converter holds from the next call; a new name or path moves nothing.
    virtual FileOptions& Options() = 0;

    // Nothing for an empty or unreadable file. A missing file is created empty.
    virtual std::optional<T> Load() = 0;
    virtual Task<std::optional<T>> LoadAsync() = 0;
    virtual bool Save(const T& content) = 0;
    virtual Task<bool> SaveAsync(T content) = 0;
    virtual bool IsFileExists() const = 0;
    virtual bool DeleteFile() = 0;
};

template <class T>
class FileHandler : public Object, public IFileHandler<T> {
public:
    explicit FileHandler(const FileSetup& setupAction = {}) : _file(setupAction, FullTypeName(typeid(T))) {}

    const std::string& FileName() const override { return _file.FileName(); }
    const std::filesystem::path& FilePath() const override { return _file.FilePath(); }
    FileOptions& Options() override { return _file.Options(); }

    std::optional<T> Load() override {
        std::optional<T> record;
        Guarded([&] { record = Deserilize(_file.Read()); });
        return record;
    }

    Task<std::optional<T>> LoadAsync() override {
        try {
            co_return Deserilize(co_await _file.ReadAsync());
        } catch (...) {
            Log::Exception();
        }
        co_return std::nullopt;
    }

    bool Save(const T& content) override {
        return Guarded([&] { _file.Write(Serialize(content)); });
    }

    Task<bool> SaveAsync(T content) override {
        try {
            co_await _file.WriteAsync(Serialize(content));
            co_return true;
        } catch (...) {
            Log::Exception();
        }
        co_return false;
    }

    // Like Save, for a caller that needs no answer and should not wait for the disk: a worker writes the file after
    // every queued write before it. A failure is logged.
    void QueueSave(const T& content) {
        Guarded([&] { _file.Queue(Serialize(content)); });
    }

    bool IsFileExists() const override { return _file.Exists(); }

    bool DeleteFile() override {
        return Guarded([&] { _file.Delete(); });
    }

    // For a file that gave no record: moves whatever it holds out of the way of the next save.
    bool SetAside() {
        return Guarded([&] { _file.SetAside(); });
    }

protected:
    virtual std::optional<T> Deserilize(const std::string& text) const {
        return text.empty() ? std::nullopt : FromJsonText<std::optional<T>>(text);
    }
    virtual std::string Serialize(const T& content) const { return ToJsonText(content); }

private:
    StoredText _file;
};

}  // namespace yumbo
