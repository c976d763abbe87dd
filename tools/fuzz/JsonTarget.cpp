// Any text, as a document of the JSON model. What was read must be written in a form that reads again.
#include "framework/json/JsonConverter.h"
#include "framework/json/JsonDict.h"
#include "fuzz/FuzzTarget.h"

namespace yumbo::fuzz {
namespace {

template <class... Types>
void ConvertTo(const JsonValue& value) {
    (JsonValues::TryConvert<Types>(value), ...);
}

template <class Container>
Container ReadAndWrite(std::string_view text) {
    Container container;
    container.Read(text);
    if (!Container().Read(container.ToString())) throw std::logic_error("Unreadable: " + container.ToString());
    return container;
}

class JsonTarget final : public FuzzTarget {
    void Feed(std::string_view input) override {
        const auto dict = ReadAndWrite<JsonDict>(input);
        for (const std::string& key : dict.Keys()) {
            const std::string text = dict.GetString(key);
            dict.GetInt(key);
            dict.GetFloat(key);
            DateTime::Parse(text);
            TimeSpan::Parse(text);
        }
        for (const JsonValue& value : ReadAndWrite<JsonList>(input)) {
            ConvertTo<std::string, bool, int32_t, int64_t, float, double>(value);
        }
        TryFromJsonText<std::map<std::string, DateTime>>(input);
        TryFromJsonText<std::vector<Color>>(input);
        TryFromJsonText<std::vector<Vec2>>(input);
        try {
            JsonConverter::Strip(JsonConverter::Prettify(input, false));
        } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch): refusing bad input is a pass
            // Turned down.
        }
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeJsonTarget() { return std::make_unique<JsonTarget>(); }

}  // namespace yumbo::fuzz
