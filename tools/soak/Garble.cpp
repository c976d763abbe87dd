/*
 * Parses the text, gathers a pointer to every value in the tree, the root included, and spoils one
 * of them in place before the whole tree is printed again. A string goes through Garble once more,
 * so JSON quoted in it stays well-formed too, while text that does not parse gives way to one of
 * kTexts.
 */
#include "soak/Garble.h"

#include <nlohmann/json.hpp>

#include "engine/core/Record.h"

namespace yumbo::soak {
namespace {

constexpr int64_t kNumbers[] = {0, -1, 1, 7, 99, -100'000, 1'000'000, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
constexpr const char* kTexts[] = {"",
                                  "0",
                                  "-1&-1&-1",
                                  "2147483647",
                                  "{0}{1}{",
                                  "<size=9999><b>",
                                  "سلام (1",
                                  "0001-01-01T00:00:00Z",
                                  "9999-12-31T23:59:59Z"};

void Gather(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& child : value) Gather(child, values);
}

}  // namespace

std::string Garble(const std::string& text, Chance& chance) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return chance.Pick(kTexts);

    std::vector<Json*> values;
    Gather(document, values);
    Json& value = *chance.Pick(values);
    if (value.is_number()) {
        value = chance.Pick(kNumbers);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = Garble(value.get<std::string>(), chance);
    } else if (value.is_array() && !value.empty() && chance.OneIn(2)) {
        // Copied first, since push_back may move the array's storage: [1,2] becomes [1,2,1].
        value.push_back(Json(value.front()));
    } else {
        // Keeps the type, so an object becomes {}, and a null stays null.
        value.clear();
    }
    return json::Print(document);
}

}  // namespace yumbo::soak
