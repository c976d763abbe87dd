// What a label says, kept in a form that can be put into any language. A bare string is a text key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace yumbo::look {

class Words {
public:
    enum class Kind { Key, Digits, Plain, Shown };

    Words() = default;
    Words(const char* key) : _text(key) {}
    Words(std::string key) : _text(std::move(key)) {}
    Words(Kind kind, std::string text, std::vector<std::string> values = {})
        : _kind(kind), _text(std::move(text)), _values(std::move(values)) {}

    bool IsEmpty() const { return _text.empty(); }
    bool HasMarkup() const { return _kind != Kind::Plain; }
    // The key if there is one, else `fallback`: a name for the widget that shows it.
    std::string NameOr(std::string fallback) const { return _kind == Kind::Key && !IsEmpty() ? _text : fallback; }

    // In the current language, ready to be drawn.
    std::string Display() const;

private:
    Kind _kind = Kind::Key;
    std::string _text;
    std::vector<std::string> _values;
};

// The text of a key with values for its {0}, {1}...
template <class... Values>
Words Format(std::string key, const Values&... values) {
    return {Words::Kind::Key, std::move(key), {fmt::to_string(values)...}};
}

// A number, or a text of digits such as "04:59" or "x3".
template <class Number>
Words Digits(const Number& number) {
    return {Words::Kind::Digits, fmt::to_string(number)};
}

// A number with its thousands set apart: 24,680.
Words Grouped(int64_t number);

// A price and the text of `unitKey` in the order that the language's "PriceWithUnit" gives, {0} the unit and {1} the
// figure: "Cr 12,900", "12,900点". Each blank of that text is written as `gap`.
Words PriceWithUnit(std::string_view unitKey, std::string_view gap, std::string_view figure);

// What a player or the server wrote. It is shaped if need be, and never read as markup, so a text of the game goes in
// only without its marks (WithoutMarkup, PlainTerm).
inline Words Plain(std::string text) { return {Words::Kind::Plain, std::move(text)}; }

// A text that has been translated and shaped already.
inline Words Shown(std::string text) { return {Words::Kind::Shown, std::move(text)}; }

}  // namespace yumbo::look
