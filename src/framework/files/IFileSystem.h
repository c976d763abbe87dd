#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Record.h"
#include "framework/json/JsonConverter.h"

namespace yumbo {

// Keeps named records as JSON, one to a file "<name>.bin" in the data folder. A missing or empty file reads as nothing;
// a damaged one throws, and so does a failed write. Any thread may read and write, though not the same file at once.
class IFileSystem {
public:
    using DataBase = std::vector<std::pair<std::string, std::string>>;

    virtual ~IFileSystem() = default;

    template <class T>
    void SerializeAndSave(const T& item, std::string_view fileName) {
        WriteTextOnBinaryFile(ToJsonText(item), fileName);
    }

    template <class T>
    std::optional<T> DeserializeAndLoad(std::string_view fileName) const {
        const std::string text = ReadTextOnBinaryFile(fileName).value_or("");
        if (text.empty()) return std::nullopt;
        return JsonConverter::DeserializeObject<T>(text);
    }

    template <class T>
    bool DeserializeAndLoad(std::string_view fileName, T& resultData) const {
        resultData = T{};
        auto record = DeserializeAndLoad<T>(fileName);
        if (!record) return false;
        resultData = *std::move(record);
        return true;
    }

    template <class K, class V>
    void SerializeDicAndSave(const std::map<K, V>& item, std::string_view fileName) {
        WriteTextOnBinaryFile(JsonConverter::SerializeObject(item, true), fileName);
    }

    template <class K, class V>
    std::optional<std::map<K, V>> DeserializeDicAndLoad(std::string_view fileName) const {
        return DeserializeAndLoad<std::map<K, V>>(fileName);
    }

    virtual void DeleteFile(std::string_view fileName) = 0;

    // The table of purchases that older versions kept, as it was read at start-up.
    virtual bool IsDatebaseExist() const = 0;
    virtual const DataBase& GetPurchaseDataBaseEnumerator() const = 0;
    // Deletes its file; the table in memory stays.
    virtual void ClearDatebase() = 0;

    virtual std::optional<std::string> ReadTextOnBinaryFile(std::string_view fileName) const = 0;
    virtual void WriteTextOnBinaryFile(std::string_view dataString, std::string_view fileName) = 0;
};

}  // namespace yumbo
