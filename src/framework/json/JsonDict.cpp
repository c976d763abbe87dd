#include "framework/json/JsonDict.h"

#include <algorithm>
#include <sstream>

#include "framework/json/JsonConverter.h"
#include "framework/json/JsonEncoding.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonStringWriter.h"
#include "framework/utility/DateTimeExtensions.h"

namespace yumbo {
namespace {

bool IsNull(const JsonValue* stored) { return stored && std::holds_alternative<std::nullptr_t>(*stored); }

template <class Container>
const Container* Nested(const JsonValue* stored) {
    return !stored || IsNull(stored) ? nullptr : std::get<std::shared_ptr<const Container>>(*stored).get();
}

bool TakeWhole(const JsonValue* stored, auto& value) {
    return JsonEncoding::Take<int32_t, int64_t, float, double, std::string, bool>(stored, value);
}

}  // namespace

std::string JsonDict::GetStringFromDateTime(DateTime date) { return DateTimeExtensions::ToInvariantText(date); }

DateTime JsonDict::GetDateTimeFromString(std::string_view text) {
    return DateTimeExtensions::FromInvariantText(text).value_or(DateTime::Now());
}

std::vector<std::string> JsonDict::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _dict) keys.push_back(key);
    return keys;
}

bool JsonDict::Remove(std::string_view key) {
    return std::erase_if(_dict, [&](const Member& member) { return member.first == key; }) > 0;
}

bool JsonDict::Read(std::string_view json) {
    const auto reader = JsonConverter::Reader(json);
    return reader->Read() && Read(*reader);
}

bool JsonDict::Read(JsonReader& reader) {
    if (reader.Token() != JsonToken::ObjectStart) return false;
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        const std::string key = std::get<std::string>(reader.Value());
        if (!reader.Read()) return false;
        if (auto value = JsonValues::Read(reader)) Set(key, *std::move(value));
    }
    return reader.Token() == JsonToken::ObjectEnd;
}

void JsonDict::Write(std::ostream& writer) const {
    writer << '{';
    for (const Member& member : _dict) {
        if (&member != _dict.data()) writer << ',';
        JsonStringWriter::Write(writer, member.first);
        writer << ':';
        JsonValues::Write(writer, member.second, _floatFormatString);
    }
    writer << '}';
}

std::string JsonDict::ToString() const {
    std::ostringstream text;
    Write(text);
    return text.str();
}

bool JsonDict::TryGetValue(std::string_view key, std::string& value) const {
    return JsonEncoding::Take<std::string>(Find(key), value) || IsNull(Find(key));
}

bool JsonDict::TryGetValue(std::string_view key, int& value) const { return TakeWhole(Find(key), value); }
bool JsonDict::TryGetValue(std::string_view key, int64_t& value) const { return TakeWhole(Find(key), value); }
bool JsonDict::TryGetValue(std::string_view key, bool& value) const {
    return JsonEncoding::Take<bool>(Find(key), value);
}
bool JsonDict::TryGetValue(std::string_view key, Color& value) const {
    return JsonEncoding::TakeColor(Find(key), value);
}

bool JsonDict::TryGetValue(std::string_view key, float& value) const {
    return JsonEncoding::Take<float, double, int64_t, int32_t>(Find(key), value);
}

bool JsonDict::TryGetValue(std::string_view key, DateTime& value) const {
    const JsonValue* stored = Find(key);
    const bool isDate = stored && (std::holds_alternative<std::string>(*stored) || IsNull(stored));
    value = isDate ? JsonEncoding::ToDateTime(*stored) : DateTime{};
    return isDate;
}

const JsonDict* JsonDict::GetJsonDict(std::string_view key) const { return Nested<JsonDict>(Find(key)); }
const JsonList* JsonDict::GetJsonList(std::string_view key) const { return Nested<JsonList>(Find(key)); }

std::optional<std::vector<DateTime>> JsonDict::GetDateTimeList(std::string_view key) const {
    return MapRows<DateTime>(key, &JsonList::GetDateTime);
}

void JsonDict::Set(std::string_view key, JsonValue value) {
    const auto member = std::ranges::find(_dict, key, &Member::first);
    if (member == _dict.end()) {
        _dict.emplace_back(key, std::move(value));
    } else {
        member->second = std::move(value);
    }
}

void JsonDict::Set(std::string_view key, DateTime date) { Set(key, GetStringFromDateTime(date)); }
void JsonDict::Set(std::string_view key, Color color) { Set(key, JsonEncoding::FromColor(color)); }
void JsonDict::Set(std::string_view key, JsonDict dict) { Set(key, std::make_shared<const JsonDict>(std::move(dict))); }
void JsonDict::Set(std::string_view key, JsonList list) { Set(key, std::make_shared<const JsonList>(std::move(list))); }

const JsonValue* JsonDict::Find(std::string_view key) const {
    const auto member = std::ranges::find(_dict, key, &Member::first);
    return member == _dict.end() ? nullptr : &member->second;
}

}  // namespace yumbo
