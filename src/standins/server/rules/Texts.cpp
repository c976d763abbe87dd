/*
 * Checks the bytes, trims, decodes and measures in that order, since decoding and counting
 * characters need valid UTF-8.
 */
#include "standins/server/rules/Texts.h"

#include <algorithm>
#include <optional>

#include "engine/text/Utf8.h"
#include "framework/utility/StringExtensions.h"
#include "framework/validation/NameCharacters.h"
#include "standins/server/net/Http.h"

namespace yumbo::server {
namespace {

// A tab or carriage return inside the text is refused even where hasLines lets line feeds through.
bool IsControl(char32_t c, bool hasLines) {
    return (c < U' ' && !(hasLines && c == U'\n')) || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string Accepted(std::string_view text, TextLimits limits) {
    Require(utf8::IsValid(text), Status::NotAcceptable);
    std::string trimmed = StringExtensions::Trim(text);
    const std::u32string characters = utf8::Decode(trimmed);
    Require(std::ranges::none_of(characters, [&](char32_t c) { return IsControl(c, limits.hasLines); }),
            Status::NotAcceptable);
    // For a name, the shortest limit counts visible characters, while the longest below counts
    // them all; no value refuses the name.
    const std::optional<std::size_t> length =
        limits.isName ? NameCharacters::VisibleLength(trimmed) : characters.size();
    Require(length && *length >= limits.shortest && characters.size() <= limits.longest, Status::NotAcceptable);
    return trimmed;
}

}  // namespace yumbo::server
