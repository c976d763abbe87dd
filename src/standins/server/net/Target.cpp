/*
 * Cuts the text at its separators first and unescapes each piece afterwards, so that an escaped
 * slash or ampersand stays inside its piece. Patterns go through the same constructor as requests,
 * and Match compares the two piece by piece. Bad input leaves by the Refusal that Require throws.
 */
#include "standins/server/net/Target.h"

#include <charconv>

#include "engine/text/Utf8.h"
#include "framework/utility/StringExtensions.h"
#include "standins/server/net/Http.h"

namespace yumbo::server {
namespace {

using StringExtensions::Split;

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            const std::string_view digits = text.substr(i + 1, 2);
            // The parse must reach the end of two digits: %20 is a space, while %2x and a % at the
            // end are refused.
            Require(digits.size() == 2 && std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end(),
                    Status::BadRequest);
            i += digits.size();
        }
        plain += static_cast<char>(byte);
    }
    Require(IsPlainText(plain), Status::BadRequest);
    return plain;
}

std::optional<int> Placeholder(const std::string& text) {
    // One digit only: {7} gives 7, and {12} is an ordinary segment.
    if (text.size() != 3 || text.front() != '{' || text.back() != '}') return std::nullopt;
    return text[1] - '0';
}

}  // namespace

bool IsPlainText(std::string_view text) { return utf8::IsValid(text) && text.find('\0') == text.npos; }

void RequirePlainBody(std::string_view body) {
    Require(IsPlainText(body), Status::NotAcceptable);
    // Steps over the escaped character too, so an escaped backslash followed by u0000 passes as
    // ordinary text.
    for (std::size_t escape = body.find('\\'); escape != body.npos; escape = body.find('\\', escape + 2)) {
        Require(body.substr(escape + 1, 5) != "u0000", Status::NotAcceptable);
    }
}

Target::Target(std::string_view text) {
    if (text.starts_with('/')) text.remove_prefix(1);
    const std::size_t mark = text.find('?');
    for (const std::string& segment : Split(text.substr(0, mark), '/')) _segments.push_back(Unescape(segment));
    if (mark == std::string_view::npos) return;
    for (const std::string& field : Split(text.substr(mark + 1), '&')) {
        const std::vector<std::string> sides = Split(field, '=', 2);
        if (sides.size() == 2) _query.emplace(Unescape(sides[0]), Unescape(sides[1]));
    }
}

std::optional<Target::Arguments> Target::Match(const Target& pattern) const {
    if (_segments.size() != pattern._segments.size()) return std::nullopt;
    Arguments arguments;
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        if (const auto number = Placeholder(pattern._segments[i])) {
            arguments[*number] = _segments[i];
        } else if (_segments[i] != pattern._segments[i]) {
            return std::nullopt;
        }
    }
    for (const auto& [name, value] : pattern._query) {
        // Against Team/Join/{0}?id={1}, the target /Team/Join/7 gives 7 for 0 and an empty text
        // for 1. A fixed query value in the pattern is not compared.
        if (const auto number = Placeholder(value)) arguments[*number] = _query.contains(name) ? _query.at(name) : "";
    }
    return arguments;
}

}  // namespace yumbo::server
