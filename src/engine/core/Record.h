// Records: plain structs that list their fields once and then read and write as JSON under those names.
//
//     struct Offer { int price = 0; std::vector<Reward> rewards; };
//     RECORD(Offer, price, rewards)                      at namespace scope; DERIVED_RECORD names a base as well
//     NAMED_ENUM(EColor, Red, Green)                     gives EnumName and ParseEnum
//
// Reading keeps the default of a field that is absent or null, ignores unknown ones, and throws JsonError on a wrong
// type. An enum is written as its number and read from its number or name. A DateTime is ISO text, a Vec2 [x, y], a
// Color "#RRGGBB[AA]". Any other type joins in by overloading ReadJson and WriteJson in its own namespace.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

#define RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
#define DERIVED_RECORD(Type, Base, ...) BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__))
// Takes at most 52 names.
#define NAMED_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

namespace yumbo {

using Json = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;
template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    E value{};
    if (boost::describe::enum_from_string(std::string(name).c_str(), value)) return value;
    return std::nullopt;
}

// The few operations on Json that the templates below need; they keep the library's own templates out of most files.
namespace json {
// Throws JsonError. Comments are allowed; nesting is limited, so hostile text cannot exhaust the stack.
Json Parse(std::string_view text);
// Invalid UTF-8 is replaced. A negative indent gives one line.
std::string Print(const Json& value, int indent = -1);
void WithParsed(std::string_view text, const std::function<void(const Json&)>& use);
std::string PrintBuilt(const std::function<void(Json&)>& build, int indent);

bool IsNull(const Json& value);
bool IsText(const Json& value);
// Null if `object` is no object or lacks the key.
const Json* Find(const Json& object, std::string_view key);
void RequireObject(const Json& value);
size_t ArraySize(const Json& array);
const Json& At(const Json& array, size_t index);
std::vector<std::string> Keys(const Json& object);
int64_t ToInteger(const Json& value, int64_t min, int64_t max);

void MakeNull(Json& value);
void MakeObject(Json& value);
void MakeArray(Json& value);
Json& Put(Json& object, std::string_view key);
Json& Push(Json& array);
[[noreturn]] void RethrowIn(std::string_view field, const JsonError& error);
}  // namespace json

void ReadJson(const Json& in, bool& value);
void ReadJson(const Json& in, float& value);
void ReadJson(const Json& in, double& value);
void ReadJson(const Json& in, std::string& value);
void ReadJson(const Json& in, DateTime& value);
void ReadJson(const Json& in, Vec2& value);
void ReadJson(const Json& in, Color& value);
void ReadJson(const Json& in, Json& value);
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
void ReadJson(const Json& in, T& value);
template <Described T>
void ReadJson(const Json& in, T& record);
template <class T>
void ReadJson(const Json& in, std::optional<T>& value);
template <class T>
void ReadJson(const Json& in, std::vector<T>& values);
template <class T, size_t N>
void ReadJson(const Json& in, std::array<T, N>& values);
template <class T, class Less>
void ReadJson(const Json& in, std::map<std::string, T, Less>& values);

void WriteJson(Json& out, bool value);
void WriteJson(Json& out, int64_t value);
void WriteJson(Json& out, float value);
void WriteJson(Json& out, double value);
void WriteJson(Json& out, const std::string& value);
void WriteJson(Json& out, const char* value);
void WriteJson(Json& out, DateTime value);
void WriteJson(Json& out, Vec2 value);
void WriteJson(Json& out, const Color& value);
template <std::same_as<Json> T>
void WriteJson(Json& out, const T& value) {
    static_cast<T&>(out) = value;
}
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
void WriteJson(Json& out, const T& value) {
    WriteJson(out, static_cast<int64_t>(value));
}
template <Described T>
void WriteJson(Json& out, const T& record);
template <class T>
void WriteJson(Json& out, const std::optional<T>& value);
template <class T>
void WriteJson(Json& out, const std::vector<T>& values);
template <class T, size_t N>
void WriteJson(Json& out, const std::array<T, N>& values);
template <class T, class Less>
void WriteJson(Json& out, const std::map<std::string, T, Less>& values);

// Calls `visit(name, field)` for each field of a record, inherited ones first.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    namespace describe = boost::describe;
    using Fields =
        describe::describe_members<std::remove_const_t<T>, describe::mod_any_access | describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

// Reads one member of an object into `value`, if it is there and not null.
template <class T>
void ReadField(const Json& object, std::string_view name, T& value) {
    try {
        if (const Json* in = json::Find(object, name); in && !json::IsNull(*in)) ReadJson(*in, value);
    } catch (const JsonError& error) {
        json::RethrowIn(name, error);
    }
}

template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
void ReadJson(const Json& in, T& value) {
    if constexpr (NamedEnum<T>) {
        if (json::IsText(in)) {
            std::string name;
            ReadJson(in, name);
            const auto named = ParseEnum<T>(name);
            if (!named) throw JsonError("unknown name \"" + name + '"');
            value = *named;
            return;
        }
    }
    using Limits = std::numeric_limits<
        typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type>;
    const auto max = static_cast<int64_t>(std::min<uint64_t>(Limits::max(), INT64_MAX));
    value = static_cast<T>(json::ToInteger(in, Limits::min(), max));
}

template <Described T>
void ReadJson(const Json& in, T& record) {
    json::RequireObject(in);
    ForEachField(record, [&](const char* name, auto& field) { ReadField(in, name, field); });
}

template <class T>
void ReadJson(const Json& in, std::optional<T>& value) {
    value.reset();
    if (!json::IsNull(in)) ReadJson(in, value.emplace(T{}));
}

template <class T>
void ReadJson(const Json& in, std::vector<T>& values) {
    values.clear();
    for (size_t i = 0, count = json::ArraySize(in); i < count; ++i) {
        T value{};
        if (!json::IsNull(json::At(in, i))) ReadJson(json::At(in, i), value);
        values.push_back(std::move(value));
    }
}

// Missing elements keep their defaults; extra ones are ignored.
template <class T, size_t N>
void ReadJson(const Json& in, std::array<T, N>& values) {
    for (size_t i = 0; i < std::min(N, json::ArraySize(in)); ++i) ReadJson(json::At(in, i), values[i]);
}

template <class T, class Less>
void ReadJson(const Json& in, std::map<std::string, T, Less>& values) {
    values.clear();
    for (const std::string& key : json::Keys(in)) ReadField(in, key, values[key]);
}

template <Described T>
void WriteJson(Json& out, const T& record) {
    json::MakeObject(out);
    ForEachField(record, [&](const char* name, const auto& field) { WriteJson(json::Put(out, name), field); });
}

template <class T>
void WriteJson(Json& out, const std::optional<T>& value) {
    value ? WriteJson(out, *value) : json::MakeNull(out);
}

template <class T>
void WriteJson(Json& out, const std::vector<T>& values) {
    json::MakeArray(out);
    for (const T& value : values) WriteJson(json::Push(out), value);
}

template <class T, size_t N>
void WriteJson(Json& out, const std::array<T, N>& values) {
    json::MakeArray(out);
    for (const T& value : values) WriteJson(json::Push(out), value);
}

template <class T, class Less>
void WriteJson(Json& out, const std::map<std::string, T, Less>& values) {
    json::MakeObject(out);
    for (const auto& [key, value] : values) WriteJson(json::Put(out, key), value);
}

template <class T>
T FromJson(const Json& in) {
    T value{};
    ReadJson(in, value);
    return value;
}

template <class T>
T FromJsonText(std::string_view text) {
    T value{};
    json::WithParsed(text, [&](const Json& in) { ReadJson(in, value); });
    return value;
}

template <class T>
std::optional<T> TryFromJsonText(std::string_view text) {
    try {
        return FromJsonText<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    return json::PrintBuilt([&](Json& out) { WriteJson(out, value); }, indent);
}

}  // namespace yumbo
