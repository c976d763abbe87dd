#include "framework/json/JsonEncoding.h"

#include <stdexcept>

#include "framework/json/JsonDict.h"

namespace yumbo::JsonEncoding {

JsonValue FromColor(Color color) {
    JsonList channels;
    for (float channel : {color.r, color.g, color.b, color.a}) channels.Add(channel);
    return std::make_shared<const JsonList>(std::move(channels));
}

bool TakeColor(const JsonValue* stored, Color& value) {
    const JsonList* channels = stored ? JsonValues::As<JsonList>(*stored) : nullptr;
    if (!channels || channels->Count() != 4) {
        value = Color{0, 0, 0, 0};
        return false;
    }
    value = Color{channels->GetFloat(0), channels->GetFloat(1), channels->GetFloat(2), channels->GetFloat(3)};
    return true;
}

DateTime ToDateTime(const JsonValue& stored) {
    if (std::holds_alternative<std::nullptr_t>(stored)) throw std::invalid_argument("A date can not be null.");
    return JsonDict::GetDateTimeFromString(std::get<std::string>(stored));
}

}  // namespace yumbo::JsonEncoding
