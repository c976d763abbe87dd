/*
 * Parses the whole text in the constructor and stores its tokens, which Read then hands out one by
 * one. The library reports what it finds to Collector, which appends an Entry to the reader's own
 * list for each event. Broken text does not throw: the tokens found before the error stay, and the
 * reader then ends with None.
 */
#include "framework/json/LibraryJsonReader.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace yumbo {

// Each callback's result tells the parser whether to go on; false ends the parse at once.
class LibraryJsonReader::Collector final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Collector(std::vector<Entry>& entries) : _entries(entries) {}

    bool null() override { return Add(JsonToken::Null); }
    bool boolean(bool value) override { return Add(JsonToken::Boolean, value); }
    bool number_integer(int64_t value) override { return AddWhole(value); }
    bool number_unsigned(uint64_t value) override { return AddWhole(value); }
    bool number_float(double value, const std::string&) override { return Add(JsonToken::Double, value); }
    bool string(std::string& value) override { return Add(JsonToken::String, value); }
    bool key(std::string& name) override { return Add(JsonToken::PropertyName, name); }
    bool start_object(size_t) override { return Open(JsonToken::ObjectStart); }
    bool end_object() override { return Close(JsonToken::ObjectEnd); }
    bool start_array(size_t) override { return Open(JsonToken::ArrayStart); }
    bool end_array() override { return Close(JsonToken::ArrayEnd); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    static constexpr int kMaxDepth = 256;

    bool Add(JsonToken token, JsonValue value = nullptr) {
        _entries.push_back({token, std::move(value)});
        return true;
    }

    // Takes the narrowest type that fits: 5 becomes Int, 3000000000 becomes Long, and an unsigned
    // value above the int64_t range becomes a Double, which may lose its last digits.
    bool AddWhole(auto value) {
        if (std::in_range<int32_t>(value)) return Add(JsonToken::Int, static_cast<int32_t>(value));
        if (std::in_range<int64_t>(value)) return Add(JsonToken::Long, static_cast<int64_t>(value));
        return Add(JsonToken::Double, static_cast<double>(value));
    }

    // Counts the containers now open. The 257th level returns false before its token is added,
    // which stops the parser.
    bool Open(JsonToken token) { return ++_depth <= kMaxDepth && Add(token); }

    bool Close(JsonToken token) {
        --_depth;
        return Add(token);
    }

    std::vector<Entry>& _entries;
    int _depth = 0;
};

LibraryJsonReader::LibraryJsonReader(std::string_view json) {
    Collector collector(_entries);
    nlohmann::json::sax_parse(json, &collector);
}

// Entries are moved out, so the tokens can be read only once, and a reference from Value() shows
// the next token's value after the next call. Past the end each call sets an empty entry and
// returns false.
bool LibraryJsonReader::Read() {
    _current = _next < _entries.size() ? std::move(_entries[_next++]) : Entry{};
    return _current.token != JsonToken::None;
}

}  // namespace yumbo
