#pragma once

// Turns JSON text into records and back. Bad JSON, and JSON that does not fit the record, throw JsonException.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Record.h"
#include "framework/json/JsonReader.h"

namespace yumbo {

using JsonException = JsonError;

// A parsed document of any shape.
class JsonData {
public:
    explicit JsonData(std::string_view text);

    const Json& Tree() const { return *_data; }
    // On one line, without spaces.
    std::string Serialize() const { return json::Print(*_data); }

private:
    std::shared_ptr<const Json> _data;
};

namespace JsonConverter {

template <class T>
T DeserializeObject(std::string_view text) {
    return FromJsonText<T>(text);
}

inline JsonData DeserializeObject(std::string_view text) { return JsonData(text); }

// Removes the members that hold null, false or 0, at every depth.
void DropDefaults(Json& document);

template <class T>
std::string SerializeObject(const T& object, bool writeDefaults) {
    const auto build = [&](Json& document) {
        WriteJson(document, object);
        if (!writeDefaults) DropDefaults(document);
    };
    return json::PrintBuilt(build, -1);
}

inline std::string SerializeObject(const JsonData& data, bool writeDefaults) { return data.Serialize(); }

// The indented and the compact form of a text, with letters in place of \u escapes.
std::string Prettify(std::string_view text, bool writeDefaults);
std::string Strip(std::string_view text);

std::unique_ptr<JsonReader> Reader(std::string_view text);

}  // namespace JsonConverter
}  // namespace yumbo
