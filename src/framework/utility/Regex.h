#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace yumbo {

struct RegexError : std::runtime_error {
    using runtime_error::runtime_error;
};

// A compiled Perl-style pattern over UTF-8 text, with look-behind, conditional groups and Unicode classes. Malformed
// bytes in a text match nothing. Copies share the compiled form, and any thread may use it.
class Regex {
public:
    enum class Case { Sensitive, Ignore };

    // Throws RegexError for a bad pattern.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    // Whether the pattern matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    // Replaces every match; `$1` in the replacement stands for the first group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace yumbo
