#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/utility/Regex.h"
#include "framework/utility/StringExtensions.h"
#include "framework/utility/TypeName.h"

namespace yumbo {

// Reads records of a family whose class is named by one of their members. A class is filed under its name less the
// suffix; the suffix, the members' names and the tag all ignore case. It only reads.
//
//     CustomJsonConverter<EventData> converter("Name", "Data", false);
//     converter.Add<SeasonPassData, KittyBankData>();
//     auto events = converter.ReadList(text);   // [{"Name": "SeasonPass", ...}]
template <class T>
class CustomJsonConverter {
public:
    // With `parentTypeAllowed`, an unknown class reads as T itself.
    CustomJsonConverter(std::string typeFieldName, const std::string& typeSuffix, bool parentTypeAllowed)
        : _typeFieldName(std::move(typeFieldName)),
          _typeSuffix(typeSuffix.empty() ? FullTypeName(typeid(T)) : typeSuffix, Regex::Case::Ignore),
          _parentTypeAllowed(parentTypeAllowed) {}

    // Throws when two classes get the same key.
    template <class... Classes>
    void Add() {
        (AddReader(typeid(Classes), &ReadAs<Classes>), ...);
    }

    // These throw JsonError.
    std::unique_ptr<T> ReadJson(const Json& object) const {
        const std::string type = TypeOf(object);
        const auto found = _objects.find(StringExtensions::ToLower(type));
        if (found != _objects.end()) return found->second(object);
        if constexpr (Described<T> && std::is_default_constructible_v<T>) {
            if (_parentTypeAllowed) return ReadAs<T>(object);
        }
        throw JsonError("Object with Type:" + type + " not Found");
    }

    std::vector<std::unique_ptr<T>> ReadList(std::string_view text) const {
        std::vector<std::unique_ptr<T>> records;
        json::WithParsed(text, [&](const Json& array) {
            for (size_t i = 0; i < json::ArraySize(array); ++i) records.push_back(ReadJson(json::At(array, i)));
        });
        return records;
    }

private:
    using Reader = std::unique_ptr<T> (*)(const Json&);

    template <class Class>
    static std::unique_ptr<T> ReadAs(const Json& object) {
        auto record = std::make_unique<Class>(FromJson<Class>(object));
        if constexpr (Described<Class>) {
            const std::vector<std::string> keys = json::Keys(object);
            ForEachField(*record, [&](const char* name, auto& field) {
                for (const std::string& key : keys) {
                    if (key != name && StringExtensions::EqualsIgnoreCase(key, name)) ReadField(object, key, field);
                }
            });
        }
        return record;
    }

    void AddReader(const std::type_info& type, Reader reader) {
        const std::string key = StringExtensions::ToLower(_typeSuffix.Replace(SimpleTypeName(type), ""));
        if (!_objects.emplace(key, reader).second) throw std::invalid_argument("Two classes have the key " + key);
    }

    std::string TypeOf(const Json& object) const {
        for (const std::string& name : json::Keys(object)) {
            if (!StringExtensions::EqualsIgnoreCase(name, _typeFieldName)) continue;
            const Json& value = *json::Find(object, name);
            return json::IsText(value) ? FromJson<std::string>(value) : json::Print(value);
        }
        throw JsonError("Object does not contain Feild:" + _typeFieldName);
    }

    std::string _typeFieldName;
    Regex _typeSuffix;
    bool _parentTypeAllowed;
    std::map<std::string, Reader> _objects;
};

// Decodes a record with a converter, or gives null on any failure. TryFromJsonText does the same for plain records.
template <class T>
std::unique_ptr<T> FromJson(std::string_view str, const CustomJsonConverter<T>& customJsonConveter) {
    std::unique_ptr<T> record;
    try {
        json::WithParsed(str, [&](const Json& object) { record = customJsonConveter.ReadJson(object); });
    } catch (const JsonError&) {
        return nullptr;
    }
    return record;
}

}  // namespace yumbo
