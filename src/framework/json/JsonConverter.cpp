#include "framework/json/JsonConverter.h"

#include <nlohmann/json.hpp>

#include "framework/json/LibraryJsonReader.h"

namespace yumbo {

JsonData::JsonData(std::string_view text) : _data(std::make_shared<const Json>(json::Parse(text))) {}

namespace JsonConverter {

void DropDefaults(Json& document) {
    if (!document.is_structured()) return;
    for (auto member = document.begin(); member != document.end();) {
        DropDefaults(*member);
        const bool isDefault = member->is_null() || *member == false || *member == 0;
        member = document.is_object() && isDefault ? document.erase(member) : std::next(member);
    }
}

// The library writes letters as they are and escapes only what JSON forbids, so there are no escapes to undo.
std::string Prettify(std::string_view text, bool writeDefaults) {
    constexpr int kIndent = 4;
    Json document = json::Parse(text);
    if (!writeDefaults) DropDefaults(document);
    return json::Print(document, kIndent);
}

std::string Strip(std::string_view text) { return DeserializeObject(text).Serialize(); }

std::unique_ptr<JsonReader> Reader(std::string_view text) { return std::make_unique<LibraryJsonReader>(text); }

}  // namespace JsonConverter
}  // namespace yumbo
