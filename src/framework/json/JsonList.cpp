#include "framework/json/JsonList.h"

#include <sstream>

#include "framework/json/JsonConverter.h"
#include "framework/json/JsonDict.h"
#include "framework/json/JsonEncoding.h"
#include "framework/json/JsonReader.h"

namespace yumbo {

bool JsonList::Read(std::string_view json) {
    const auto reader = JsonConverter::Reader(json);
    return reader->Read() && Read(*reader);
}

bool JsonList::Read(JsonReader& reader) {
    if (reader.Token() != JsonToken::ArrayStart) return false;
    while (reader.Read()) {
        if (reader.Token() == JsonToken::ArrayEnd) return true;
        if (auto value = JsonValues::Read(reader)) Add(*std::move(value));
    }
    return false;
}

void JsonList::Write(std::ostream& writer) const {
    writer << '[';
    for (const JsonValue& item : _list) {
        if (&item != _list.data()) writer << ',';
        JsonValues::Write(writer, item, JsonValues::kDefaultFloatFormat);
    }
    writer << ']';
}

std::string JsonList::ToString() const {
    std::ostringstream text;
    Write(text);
    return text.str();
}

void JsonList::Add(DateTime date) { Add(JsonDict::GetStringFromDateTime(date)); }
void JsonList::Add(Color color) { Add(JsonEncoding::FromColor(color)); }
void JsonList::Add(JsonDict dict) { Add(std::make_shared<const JsonDict>(std::move(dict))); }
void JsonList::Add(JsonList list) { Add(std::make_shared<const JsonList>(std::move(list))); }

void JsonList::Set(int row, JsonDict dict) {
    _list.at(static_cast<size_t>(row)) = std::make_shared<const JsonDict>(std::move(dict));
}

bool JsonList::TryGetValue(int row, int& value) const {
    return JsonEncoding::Take<int32_t, int64_t>(&GetObject(row), value);
}
bool JsonList::TryGetValue(int row, float& value) const {
    return JsonEncoding::Take<float, double>(&GetObject(row), value);
}
bool JsonList::TryGetValue(int row, std::string& value) const {
    return JsonEncoding::Take<std::string>(&GetObject(row), value);
}
bool JsonList::TryGetValue(int row, bool& value) const { return JsonEncoding::Take<bool>(&GetObject(row), value); }
bool JsonList::TryGetValue(int row, Color& value) const { return JsonEncoding::TakeColor(&GetObject(row), value); }

bool JsonList::TryGetValue(int row, DateTime& value) const {
    value = JsonEncoding::ToDateTime(GetObject(row));
    return true;
}

}  // namespace yumbo
