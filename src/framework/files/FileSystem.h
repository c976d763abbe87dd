#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/Object.h"
#include "framework/files/IFileSystem.h"

namespace yumbo {

// A file holds the text's length in base 128, the text and a zero byte. Files are overwritten without being shortened,
// so the tail of a longer, earlier text may follow; it is never read. The application root owns the one instance.
class FileSystem : public Object, public IFileSystem {
public:
    static constexpr std::string_view DATABASE_FILE_NAME = "FileDataBase";

    FileSystem();

    // Reads the old purchase table. It may run on a worker, as long as nobody reads the table meanwhile.
    void Initialization();

    void DeleteFile(std::string_view fileName) override;
    bool IsDatebaseExist() const override;
    const DataBase& GetPurchaseDataBaseEnumerator() const override { return _dataBase; }
    void ClearDatebase() override { DeleteFile(DATABASE_FILE_NAME); }

    std::optional<std::string> ReadTextOnBinaryFile(std::string_view fileName) const override;
    void WriteTextOnBinaryFile(std::string_view dataString, std::string_view fileName) override;

    // The whole file, with the zero byte that writing adds.
    std::optional<std::vector<uint8_t>> ReadByteOnBinaryFile(std::string_view fileName) const;
    void WriteByteOnBinaryFile(std::span<const uint8_t> dataBuffer, std::string_view fileName);

private:
    std::filesystem::path PathOf(std::string_view fileName) const;

    std::string _dataPath;
    DataBase _dataBase;
};

}  // namespace yumbo
