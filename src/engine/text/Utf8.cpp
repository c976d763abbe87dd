/*
 * Decoding, counting and checking all go through TryNext, so they agree on where one code point
 * ends and the next begins. Encoding goes through Append, one code point at a time. A value that
 * is not valid becomes the replacement mark in both directions, and IsValid alone tells such a
 * byte from a mark that was really written.
 */
#include "engine/text/Utf8.h"

#include <optional>

namespace yumbo::utf8 {
namespace {

bool IsScalarValue(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

// Consumes a whole sequence, or a single byte when no valid one starts there.
std::optional<char32_t> TryNext(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // Only the lead has been consumed when a sequence is refused, here or below, so the next read
    // starts at the byte after it.
    if (lead < 0xC0 || lead >= 0xF8) return std::nullopt;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (offset + following > text.size()) return std::nullopt;
    // Keeps the lead's own bits. For 0xE2 0x82 0xAC the mask is 0x0F and the value goes from 2 to
    // 0x82 to 0x20AC.
    char32_t value = lead & (0x3F >> following);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses a value spelled with more bytes than it needs: 0xC0 0x80 comes to 0, below the 0x80
    // where two bytes begin.
    if (value < kSmallest[following] || !IsScalarValue(value)) return std::nullopt;
    offset += following;
    return value;
}

std::size_t Skip(std::string_view text, std::size_t offset, std::size_t count) {
    for (; count > 0 && offset < text.size(); --count) TryNext(text, offset);
    return offset;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) { return TryNext(text, offset).value_or(kReplacementMark); }

void Append(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) codePoint = kReplacementMark;
    const int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeadBits[following] | codePoint >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

std::string Encode(char32_t codePoint) { return Encode(std::u32string_view(&codePoint, 1)); }

bool IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!TryNext(text, offset)) return false;
    }
    return true;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) TryNext(text, offset);
    return length;
}

std::string Substring(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t begin = Skip(text, 0, first);
    // Skip stops at the end of the text, so a start beyond it gives an empty string and a count
    // too large gives the rest.
    return std::string(text.substr(begin, Skip(text, begin, count) - begin));
}

}  // namespace yumbo::utf8
