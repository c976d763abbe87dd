#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "framework/json/JsonList.h"

namespace yumbo {

// Fills a record from an object, which is null where an array holds something else.
template <class T>
using GetObjectDelegate = std::function<void(const JsonDict* source, T& target)>;
template <class T>
using SetObjectDelegate = std::function<void(const T& source, JsonDict& target)>;

// A JSON object that keeps its members in the order they were first set, with typed getters and setters.
//
// A scalar getter gives the empty value for a member that is missing or of another type. A container getter gives
// nothing for a missing or null member, and throws std::bad_variant_access for one of another type or for an item that
// does not convert.
class JsonDict {
public:
    // "MM/dd/yyyy HH:mm:ss". A text in another form reads as the current local time.
    static std::string GetStringFromDateTime(DateTime date);
    static DateTime GetDateTimeFromString(std::string_view text);

    std::vector<std::string> Keys() const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    bool Exists(std::string_view key) const { return ContainsKey(key); }
    bool Remove(std::string_view key);

    // Adds the members of an object. A broken text gives false and keeps what was read before the break.
    bool Read(std::string_view json);
    bool Read(JsonReader& reader);
    void Write(std::ostream& writer) const;
    std::string ToString() const;

    const std::string& FloatFormatString() const { return _floatFormatString; }
    void SetFloatFormatString(std::string format) { _floatFormatString = std::move(format); }

    // A null member reads as an empty text.
    bool TryGetValue(std::string_view key, std::string& value) const;
    // The whole-number forms also convert fractions, texts and booleans.
    bool TryGetValue(std::string_view key, int& value) const;
    bool TryGetValue(std::string_view key, int64_t& value) const;
    bool TryGetValue(std::string_view key, float& value) const;
    bool TryGetValue(std::string_view key, bool& value) const;
    // Throws for a null member.
    bool TryGetValue(std::string_view key, DateTime& value) const;
    bool TryGetValue(std::string_view key, Color& value) const;

    template <class T>
    bool TryGetValue(std::string_view key, std::vector<T>& value) const {
        auto list = GetList<T>(key);
        value = list.value_or(std::vector<T>{});
        return list.has_value();
    }

    template <class T>
    bool TryGetValue(std::string_view key, T& value, const std::type_identity_t<T>& defaultValue) const {
        const bool isFound = TryGetValue(key, value);
        if (!isFound) value = defaultValue;
        return isFound;
    }

    std::string GetString(std::string_view key) const { return Get<std::string>(key); }
    int GetInt(std::string_view key) const { return Get<int>(key); }
    float GetFloat(std::string_view key) const { return Get<float>(key); }
    bool GetBool(std::string_view key) const { return Get<bool>(key); }
    DateTime GetDateTime(std::string_view key) const { return Get<DateTime>(key); }
    Color GetColor(std::string_view key) const { return Get<Color>(key); }
    const JsonDict* GetJsonDict(std::string_view key) const;
    const JsonList* GetJsonList(std::string_view key) const;

    // T is int, float, bool or std::string.
    template <class T>
    std::optional<std::vector<T>> GetList(std::string_view key) const {
        return MapRows<T>(key,
                          [](const JsonList& list, int row) { return JsonValues::Convert<T>(list.GetObject(row)); });
    }

    std::optional<std::vector<DateTime>> GetDateTimeList(std::string_view key) const;

    template <class T>
    std::optional<T> TryGetEnum(std::string_view key) const {
        return ParseEnum<T>(GetString(key));
    }

    template <class T>
    T GetEnum(std::string_view key) const {
        return TryGetEnum<T>(key).value_or(T{});
    }

    // An item that names no member reads as the default.
    template <class T>
    std::optional<std::vector<T>> GetEnumList(std::string_view key) const {
        return MapRows<T>(key, &JsonList::GetEnum<T>);
    }

    template <class T>
    std::optional<T> GetObject(std::string_view key, const GetObjectDelegate<T>& fill) const {
        const JsonDict* source = GetJsonDict(key);
        return source ? std::optional(Filled(source, fill)) : std::nullopt;
    }

    // Skips the items that are no objects.
    template <class T>
    std::optional<std::vector<T>> GetObjectList(std::string_view key, const GetObjectDelegate<T>& fill) const {
        const JsonList* list = GetJsonList(key);
        if (!list) return std::nullopt;
        std::vector<T> records;
        for (const JsonValue& item : *list) {
            if (const auto* source = JsonValues::As<JsonDict>(item)) records.push_back(Filled(source, fill));
        }
        return records;
    }

    // One record for every item.
    template <class T>
    std::optional<std::vector<T>> GetObjectArray(std::string_view key, const GetObjectDelegate<T>& fill) const {
        return MapRows<T>(key, [&](const JsonList& list, int row) { return Filled(list.GetJsonDict(row), fill); });
    }

    // Nothing unless the array has exactly one item for each key.
    template <class K, class V>
    std::optional<std::map<K, V>> GetObjectArrayFromDictValues(std::string_view key, const GetObjectDelegate<V>& fill,
                                                               const std::vector<K>& keysInOrder) const {
        auto records = GetObjectArray(key, fill);
        if (!records || records->size() != keysInOrder.size()) return std::nullopt;
        std::map<K, V> table;
        for (size_t i = 0; i < keysInOrder.size(); ++i) table[keysInOrder[i]] = std::move((*records)[i]);
        return table;
    }

    template <class K, class V>
    std::optional<std::map<K, V>> GetDictFromObject(std::string_view key) const {
        const JsonDict* source = GetJsonDict(key);
        if (!source) return std::nullopt;
        std::map<K, V> table;
        for (const auto& [name, value] : source->_dict)
            table[JsonValues::Convert<K>(name)] = JsonValues::Convert<V>(value);
        return table;
    }

    // A member that is set again keeps its place.
    void Set(std::string_view key, JsonValue value);
    void Set(std::string_view key, DateTime date);
    void Set(std::string_view key, Color color);
    void Set(std::string_view key, JsonDict dict);
    void Set(std::string_view key, JsonList list);

    // The items are whatever JsonList::Add takes.
    template <class T>
    void SetList(std::string_view key, const std::vector<T>& items) {
        SetMapped(key, items, [](const T& item) { return item; });
    }

    template <class T>
    void SetEnum(std::string_view key, T value) {
        Set(key, std::string(EnumName(value)));
    }

    template <class T>
    void SetEnumList(std::string_view key, const std::vector<T>& values) {
        SetMapped(key, values, [](T value) { return std::string(EnumName(value)); });
    }

    template <class T>
    void SetObject(std::string_view key, const T& record, const std::type_identity_t<SetObjectDelegate<T>>& fill) {
        Set(key, Described(record, fill));
    }

    template <class T>
    void SetObjectList(std::string_view key, const std::vector<T>& records,
                       const std::type_identity_t<SetObjectDelegate<T>>& fill) {
        SetMapped(key, records, [&](const T& record) { return Described(record, fill); });
    }

    // Throws std::out_of_range for a key that the table lacks.
    template <class K, class V>
    void SetObjectArrayFromDictValues(std::string_view key, const std::map<K, V>& sourceDict,
                                      const std::type_identity_t<SetObjectDelegate<V>>& fill,
                                      const std::vector<K>& keysInOrder) {
        SetMapped(key, keysInOrder, [&](const K& name) { return Described(sourceDict.at(name), fill); });
    }

private:
    using Member = std::pair<std::string, JsonValue>;

    const JsonValue* Find(std::string_view key) const;

    template <class T>
    T Get(std::string_view key) const {
        T value{};
        TryGetValue(key, value);
        return value;
    }

    template <class T>
    std::optional<std::vector<T>> MapRows(std::string_view key, auto readRow) const {
        const JsonList* list = GetJsonList(key);
        if (!list) return std::nullopt;
        std::vector<T> items;
        for (int row = 0; row < list->Count(); ++row) items.push_back(std::invoke(readRow, *list, row));
        return items;
    }

    void SetMapped(std::string_view key, const auto& items, auto toItem) {
        JsonList list;
        for (const auto& item : items) list.Add(toItem(item));
        Set(key, std::move(list));
    }

    template <class T>
    static T Filled(const JsonDict* source, const GetObjectDelegate<T>& fill) {
        T record{};
        fill(source, record);
        return record;
    }

    template <class T>
    static JsonDict Described(const T& record, const SetObjectDelegate<T>& fill) {
        JsonDict target;
        fill(record, target);
        return target;
    }

    std::vector<Member> _dict;
    std::string _floatFormatString{JsonValues::kDefaultFloatFormat};
};

}  // namespace yumbo
