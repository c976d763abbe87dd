/*
 * Keeps named texts in the data folder. Writing puts a text's length in front of it; reading takes
 * the length off again and cuts the text to it. Initialization fills the purchase table from one
 * such file, whose JSON must be an object of strings. It logs its failures, as DeleteFile does,
 * while the other reads and writes throw theirs to the caller.
 */
#include "framework/files/FileSystem.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo {
namespace {

constexpr uint8_t kMoreFollows = 0x80;
constexpr int kBitsPerGroup = 7;
// Five groups of seven bits give 35 bits, enough for a 32-bit length.
constexpr int kMaxGroups = 5;

// Low groups come first, with the top bit set on all but the last byte: 300 becomes 0xAC 0x02, and
// 0 a single zero byte.
void AppendLength(std::vector<uint8_t>& bytes, size_t length) {
    for (; length >= kMoreFollows; length >>= kBitsPerGroup)
        bytes.push_back(static_cast<uint8_t>(length | kMoreFollows));
    bytes.push_back(static_cast<uint8_t>(length));
}

// Takes the length prefix off the front of the bytes.
std::optional<uint64_t> TakeLength(std::span<const uint8_t>& bytes) {
    uint64_t length = 0;
    for (int group = 0; group < kMaxGroups && !bytes.empty(); ++group) {
        const uint8_t byte = bytes.front();
        bytes = bytes.subspan(1);
        // 0xAC gives 44 and 0x02 gives 2 << 7, together 300. The fifth group is shifted by 28,
        // which can need more than 32 bits.
        length |= static_cast<uint64_t>(byte & ~kMoreFollows) << (group * kBitsPerGroup);
        if (!(byte & kMoreFollows)) return length;
    }
    return std::nullopt;
}

}  // namespace

FileSystem::FileSystem() : _dataPath(Device::DataFolder().string() + "/") {
    CServiceLocator::Register<IFileSystem>(this);
}

void FileSystem::Initialization() {
    try {
        const std::string text = ReadTextOnBinaryFile(DATABASE_FILE_NAME).value_or("");
        if (StringExtensions::IsNullOrWhiteSpace(text)) return;

        const JsonData document = JsonConverter::DeserializeObject(text);
        // Filled apart from the member, so an entry that is not a string leaves _dataBase as it
        // was.
        DataBase table;
        for (const auto& [key, value] : document.Tree().get_ref<const Json::object_t&>()) {
            table.emplace_back(key, value.get<std::string>());
        }
        _dataBase = std::move(table);
    } catch (const std::exception&) {
        Log::Error("Error in Deserializeing purchase DataBase");
    }
}

void FileSystem::DeleteFile(std::string_view fileName) {
    try {
        // A missing file is no error here: remove() just returns false.
        std::filesystem::remove(PathOf(fileName));
    } catch (const std::exception&) {
        Log::Exception();
    }
}

bool FileSystem::IsDatebaseExist() const { return std::filesystem::exists(PathOf(DATABASE_FILE_NAME)); }

std::optional<std::string> FileSystem::ReadTextOnBinaryFile(std::string_view fileName) const {
    const auto file = ReadByteOnBinaryFile(fileName);
    if (!file) return std::nullopt;

    std::span<const uint8_t> bytes = *file;
    const auto length = TakeLength(bytes);
    if (!length || *length > bytes.size()) throw std::runtime_error(PathOf(fileName).string() + " is damaged.");
    bytes = bytes.first(*length);
    return std::string(bytes.begin(), bytes.end());
}

void FileSystem::WriteTextOnBinaryFile(std::string_view dataString, std::string_view fileName) {
    std::vector<uint8_t> bytes;
    AppendLength(bytes, dataString.size());
    bytes.insert(bytes.end(), dataString.begin(), dataString.end());
    WriteByteOnBinaryFile(bytes, fileName);
}

std::optional<std::vector<uint8_t>> FileSystem::ReadByteOnBinaryFile(std::string_view fileName) const {
    const std::filesystem::path path = PathOf(fileName);
    if (!std::filesystem::exists(path)) return std::nullopt;

    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Can not read " + path.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

void FileSystem::WriteByteOnBinaryFile(std::span<const uint8_t> dataBuffer, std::string_view fileName) {
    const std::filesystem::path path = PathOf(fileName);
    // Opening for output alone would truncate. Adding "in" prevents that but needs an existing
    // file, so a new one is created with "trunc".
    const auto keepOrCreate = std::filesystem::exists(path) ? std::ios::in : std::ios::trunc;

    std::ofstream file(path, std::ios::binary | keepOrCreate);
    file.write(reinterpret_cast<const char*>(dataBuffer.data()), static_cast<std::streamsize>(dataBuffer.size()));
    file.put(0);
    // Closing flushes, so the test below also catches an error that shows up only then, as well as
    // a failed open.
    file.close();
    if (!file) throw std::runtime_error("Can not write " + path.string());
}

std::filesystem::path FileSystem::PathOf(std::string_view fileName) const {
    return fmt::format("{}{}.bin", _dataPath, fileName);
}

}  // namespace yumbo
