#pragma once

#include <string_view>
#include <vector>

#include "framework/json/JsonReader.h"

namespace yumbo {

// The tokens that the JSON library finds in a text. They end early where the nesting gets too deep to recurse into.
class LibraryJsonReader final : public JsonReader {
public:
    explicit LibraryJsonReader(std::string_view json);

    bool Read() override;
    JsonToken Token() const override { return _current.token; }
    const JsonValue& Value() const override { return _current.value; }

private:
    struct Entry {
        JsonToken token = JsonToken::None;
        JsonValue value;
    };
    class Collector;

    std::vector<Entry> _entries;
    size_t _next = 0;
    Entry _current;
};

}  // namespace yumbo
