#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "framework/json/JsonValue.h"

namespace yumbo {

// A JSON array with typed getters. An item of another type gives the empty value, and false from TryGetValue; a row
// outside the list throws std::out_of_range.
class JsonList {
public:
    int Count() const { return static_cast<int>(_list.size()); }
    void Clear() { _list.clear(); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    // Appends the items of an array. A broken text gives false and keeps what was read before the break.
    bool Read(std::string_view json);
    bool Read(JsonReader& reader);
    void Write(std::ostream& writer) const;
    std::string ToString() const;

    void Add(JsonValue value) { _list.push_back(std::move(value)); }
    void Add(DateTime date);
    void Add(Color color);
    void Add(JsonDict dict);
    void Add(JsonList list);
    template <class T>
    void AddEnum(T value) {
        Add(std::string(EnumName(value)));
    }
    void Set(int row, JsonDict dict);

    bool TryGetValue(int row, int& value) const;
    // Whole numbers are not taken.
    bool TryGetValue(int row, float& value) const;
    bool TryGetValue(int row, std::string& value) const;
    bool TryGetValue(int row, bool& value) const;
    // Throws for an item that is no text.
    bool TryGetValue(int row, DateTime& value) const;
    bool TryGetValue(int row, Color& value) const;

    int GetInt(int row) const { return Get<int>(row); }
    float GetFloat(int row) const { return Get<float>(row); }
    std::string GetString(int row) const { return Get<std::string>(row); }
    bool GetBool(int row) const { return Get<bool>(row); }
    DateTime GetDateTime(int row) const { return Get<DateTime>(row); }
    Color GetColor(int row) const { return Get<Color>(row); }
    const JsonDict* GetJsonDict(int row) const { return JsonValues::As<JsonDict>(GetObject(row)); }
    const JsonList* GetJsonList(int row) const { return JsonValues::As<JsonList>(GetObject(row)); }
    const JsonValue& GetObject(int row) const { return _list.at(static_cast<size_t>(row)); }

    template <class T>
    std::optional<T> TryGetEnum(int row) const {
        return ParseEnum<T>(GetString(row));
    }
    template <class T>
    T GetEnum(int row) const {
        return TryGetEnum<T>(row).value_or(T{});
    }

private:
    template <class T>
    T Get(int row) const {
        T value{};
        TryGetValue(row, value);
        return value;
    }

    std::vector<JsonValue> _list;
};

}  // namespace yumbo
