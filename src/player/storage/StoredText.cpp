#include "player/storage/StoredText.h"

#include <deque>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "player/api/FastHash.h"

namespace yumbo {

namespace fs = std::filesystem;

// The file, and the writes that wait for it. Every handler of one file shares it. Every operation but a read first
// carries out those writes, oldest first; that is what keeps a slow worker from putting an old save over a newer one.
class StoredText::Disk {
public:
    explicit Disk(fs::path path) : _path(std::move(path)) {}

    void Enqueue(std::string content, bool append) {
        std::scoped_lock lock(_mutex);
        _waiting.push_back({std::move(content), append});
    }

    // Throws if the latest write failed, whoever carried it out.
    void Flush() {
        const auto lock = CatchUp();
        if (_failure) std::rethrow_exception(_failure);
    }

    void FlushLogged() {
        const auto lock = CatchUp();
        if (_failure) Guarded([&] { std::rethrow_exception(_failure); });
    }

    std::string Read() {
        std::unique_lock waiting(_mutex);
        // The newest whole text that waits is what the file is about to hold.
        if (!_waiting.empty() && !_waiting.back().append) return _waiting.back().content;
        waiting.unlock();

        const auto lock = CatchUp();
        if (!fs::exists(_path)) files::Append(_path, "");
        std::optional<std::string> content = files::Read(_path);
        if (!content) throw std::runtime_error("Cannot read " + _path.string());
        return std::move(*content);
    }

    bool Exists() {
        const std::scoped_lock lock(_mutex);
        std::error_code ignored;
        return !_waiting.empty() || fs::exists(_path, ignored);
    }

    void Delete() {
        const auto lock = CatchUp();
        fs::remove(_path);
    }

    void SetAside() {
        const auto lock = CatchUp();
        if (fs::is_regular_file(_path) && !fs::is_empty(_path)) files::SetAside(_path);
    }

    // Locks the file and carries out the waiting writes.
    std::unique_lock<std::mutex> CatchUp() {
        std::unique_lock lock(_mutex);
        for (; !_waiting.empty(); _waiting.pop_front()) {
            const auto& [content, append] = _waiting.front();
            try {
                append ? files::Append(_path, content) : files::WriteAtomically(_path, content);
                _failure = nullptr;
            } catch (const std::exception&) {
                _failure = std::current_exception();
            }
        }
        return lock;
    }

private:
    struct WaitingWrite {
        std::string content;
        bool append;
    };

    const fs::path _path;
    std::mutex _mutex;
    std::deque<WaitingWrite> _waiting;
    std::exception_ptr _failure;
};

StoredText::StoredText(const FileSetup& setupAction, const std::string& fallbackName) {
    FileOptionsBuilder builder;
    if (setupAction) setupAction(builder);
    _options = std::move(builder.Options);

    _fileName = _options.FileName.empty() ? fallbackName : _options.FileName;
    if (_options.HashFileName) _fileName = std::to_string(FastHash::CalculateHash(_fileName, 0));
    _filePath = _options.Path.empty() ? Device::DataFolder() / _fileName : fs::path(_options.Path);
    _disk = ShareDisk(_filePath);
}

// A write that waits is always in a job's hands, which keep the disk alive until it is done.
StoredText::~StoredText() = default;

std::shared_ptr<StoredText::Disk> StoredText::ShareDisk(const fs::path& path) {
    // Weak, so that a disk goes with its last handler or job; and for any thread.
    static std::mutex mutex;
    static std::map<fs::path, std::weak_ptr<Disk>> disks;
    const std::scoped_lock lock(mutex);
    std::erase_if(disks, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Disk>& known = disks[path];
    std::shared_ptr<Disk> disk = known.lock();
    if (!disk) known = disk = std::make_shared<Disk>(path);
    return disk;
}

std::string StoredText::Read() { return Decode(_disk->Read()); }

Task<std::string> StoredText::ReadAsync() {
    co_return Decode(co_await RunOnWorker([disk = _disk] { return disk->Read(); }));
}

bool StoredText::Exists() const { return _disk->Exists(); }

void StoredText::Write(const std::string& text) {
    Enqueue(text);
    Workers::FinishTurns();
    _disk->Flush();
}

Task<> StoredText::WriteAsync(std::string text) {
    Enqueue(text);
    co_await RunOnWorker([disk = _disk] { disk->Flush(); });
}

void StoredText::Queue(const std::string& text) {
    Enqueue(text);
    Workers::InTurn([disk = _disk] { disk->FlushLogged(); });
}

// Like a write, these wait for the queued writes asked for before them, so that a kill cannot find a file gone while
// an earlier write that depends on its removal is still missing.
void StoredText::Delete() {
    Workers::FinishTurns();
    _disk->Delete();
}

void StoredText::SetAside() {
    Workers::FinishTurns();
    _disk->SetAside();
}

void StoredText::Enqueue(const std::string& text) {
    _disk->Enqueue(_options.Cryptographer ? _options.Cryptographer->Encrypt(text) : text, _options.Append);
}

std::string StoredText::Decode(std::string content) const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.starts_with(kByteOrderMark)) content.erase(0, kByteOrderMark.size());
    if (content.empty()) return content;
    if (_options.Cryptographer) content = _options.Cryptographer->Decrypt(content);
    if (_options.JsonConverters.empty()) return content;

    Json document = json::Parse(content);
    for (const JsonRewrite& convert : _options.JsonConverters) convert(document);
    return json::Print(document);
}

}  // namespace yumbo
