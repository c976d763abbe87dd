#include "engine/core/Record.h"

#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace yumbo {
namespace {

constexpr int kMaxDepth = 64;

void Require(bool holds, const char* wanted, const Json& value) {
    if (!holds) throw JsonError(fmt::format("expected {}, found {}", wanted, value.type_name()));
}

}  // namespace

namespace json {

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, true);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw JsonError(fmt::format("invalid JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        throw JsonError("invalid JSON");
    }
}

std::string Print(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void WithParsed(std::string_view text, const std::function<void(const Json&)>& use) { use(Parse(text)); }

std::string PrintBuilt(const std::function<void(Json&)>& build, int indent) {
    Json value;
    build(value);
    return Print(value, indent);
}

bool IsNull(const Json& value) { return value.is_null(); }
bool IsText(const Json& value) { return value.is_string(); }

const Json* Find(const Json& object, std::string_view key) {
    const auto found = object.find(std::string(key));
    return found == object.end() ? nullptr : &*found;
}

void RequireObject(const Json& value) { Require(value.is_object(), "an object", value); }

size_t ArraySize(const Json& array) {
    Require(array.is_array(), "an array", array);
    return array.size();
}

const Json& At(const Json& array, size_t index) { return array.at(index); }

std::vector<std::string> Keys(const Json& object) {
    RequireObject(object);
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

int64_t ToInteger(const Json& value, int64_t min, int64_t max) {
    Require(value.is_number(), "a number", value);
    const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= INT64_MAX
                                                 : value.is_number_integer() || std::abs(value.get<double>()) < 9e18;
    const int64_t number = fits ? value.get<int64_t>() : 0;
    if (!fits || number < min || number > max) throw JsonError("number out of range");
    return number;
}

void MakeNull(Json& value) { value = nullptr; }
void MakeObject(Json& value) { value = Json::object(); }
void MakeArray(Json& value) { value = Json::array(); }
Json& Put(Json& object, std::string_view key) { return object[std::string(key)]; }
Json& Push(Json& array) { return array.emplace_back(); }

void RethrowIn(std::string_view field, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", field, error.what()));
}

}  // namespace json

void ReadJson(const Json& in, bool& value) {
    Require(in.is_boolean(), "true or false", in);
    value = in.get<bool>();
}

void ReadJson(const Json& in, double& value) {
    Require(in.is_number(), "a number", in);
    value = in.get<double>();
}

void ReadJson(const Json& in, float& value) { value = static_cast<float>(FromJson<double>(in)); }

void ReadJson(const Json& in, std::string& value) {
    Require(in.is_string(), "text", in);
    value = in.get<std::string>();
}

void ReadJson(const Json& in, DateTime& value) {
    const auto parsed = DateTime::Parse(FromJson<std::string>(in));
    Require(parsed.has_value(), "a date", in);
    value = *parsed;
}

void ReadJson(const Json& in, Vec2& value) {
    Require(in.is_array() && in.size() == 2, "[x, y]", in);
    value = {FromJson<float>(in[0]), FromJson<float>(in[1])};
}

void ReadJson(const Json& in, Color& value) {
    auto text = FromJson<std::string>(in);
    if (text.size() == 7) text += "FF";
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    Require(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
            "\"#RRGGBB\"", in);
    value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

void ReadJson(const Json& in, Json& value) { value = in; }

void WriteJson(Json& out, bool value) { out = value; }
void WriteJson(Json& out, int64_t value) { out = value; }
void WriteJson(Json& out, double value) { out = value; }
void WriteJson(Json& out, const std::string& value) { out = value; }
void WriteJson(Json& out, const char* value) { out = value; }
void WriteJson(Json& out, DateTime value) { out = value.ToIso(); }

// Through its shortest text, so that 0.1f is not written as 0.10000000149.
void WriteJson(Json& out, float value) {
    const std::string text = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    out = widened;
}

void WriteJson(Json& out, Vec2 value) { WriteJson(out, std::array{value.x, value.y}); }

void WriteJson(Json& out, const Color& value) {
    const auto byte = [](float part) { return std::lround(Clamp01(part) * 255); };
    out = fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

}  // namespace yumbo
