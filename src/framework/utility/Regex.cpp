/*
 * Wraps PCRE2 for matching and replacing. The constructor compiles the pattern once into a shared,
 * constant object, and IsMatch and Replace only read it, with working memory of their own for each
 * call. Compile and replace errors become RegexError, while an error during IsMatch reads as
 * false.
 */
#include "framework/utility/Regex.h"

#include <array>

// Must come before the include: the header uses it to map the plain pcre2_ names to the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace yumbo {
namespace {

template <auto Free>
struct Deleter {
    void operator()(auto* pointer) const { Free(pointer); }
};

// The library refuses a null pointer, which an empty view may hold.
PCRE2_SPTR Bytes(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::string Describe(int error) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, Deleter<pcre2_code_free>> code;
};

Regex::Regex(std::string_view pattern, Case letterCase) {
    // UCP makes classes such as \w and \d go by Unicode properties rather than ASCII alone.
    uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (letterCase == Case::Ignore) options |= PCRE2_CASELESS;

    int error = 0;
    PCRE2_SIZE offset = 0;
    auto compiled = std::make_shared<Compiled>();
    compiled->code.reset(pcre2_compile(Bytes(pattern), pattern.size(), options, &error, &offset, nullptr));
    if (!compiled->code) throw RegexError("Bad pattern \"" + std::string(pattern) + "\": " + Describe(error));
    _compiled = std::move(compiled);
}

bool Regex::IsMatch(std::string_view text) const {
    // One pair of offsets is enough for a yes or no. With groups in the pattern the pair is too
    // small for all results and the match returns 0, which is why 0 counts as success below.
    const std::unique_ptr<pcre2_match_data, Deleter<pcre2_match_data_free>> match(pcre2_match_data_create(1, nullptr));
    // Giving up on a text that needs too much backtracking counts as no match.
    return pcre2_match(_compiled->code.get(), Bytes(text), text.size(), 0, 0, match.get(), nullptr) >= 0;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    // A group that took no part in the match inserts nothing instead of causing an error.
    constexpr uint32_t kOptions =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;

    std::string result;
    // One more than the text, for the closing zero that the library writes.
    PCRE2_SIZE length = text.size() + 1;
    int status = 0;
    // Replacing "a" by "bb" in "aaa" starts with 4 bytes, is told that 7 are needed, and succeeds
    // on the second pass. The size test ends the loop if no larger length is asked for.
    do {  // A buffer that is too small is reported together with the length needed.
        result.resize(length);
        status = pcre2_substitute(_compiled->code.get(), Bytes(text), text.size(), 0, kOptions, nullptr, nullptr,
                                  Bytes(replacement), replacement.size(), reinterpret_cast<PCRE2_UCHAR*>(result.data()),
                                  &length);
    } while (status == PCRE2_ERROR_NOMEMORY && length > result.size());

    if (status < 0) throw RegexError(Describe(status));
    // On success the length leaves out the closing zero, so this cuts it off: 6 in the example.
    result.resize(length);
    return result;
}

}  // namespace yumbo
