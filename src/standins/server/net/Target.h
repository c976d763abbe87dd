// A request's path and query, cut apart and unescaped, and its comparison with the client's address templates.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yumbo::server {

// UTF-8 without a NUL: what a text from the outside must be before any statement of the server takes it.
bool IsPlainText(std::string_view text);
// Refuses with 406, as a text that the rules refuse, a body or message that is not plain text, or whose JSON escapes a
// NUL.
void RequirePlainBody(std::string_view body);

class Target {
public:
    // By the number in the placeholder.
    using Arguments = std::map<int, std::string>;

    // Refuses a broken escape, or a segment or query text that is not plain, with 400. "." and ".." are segments like
    // any other.
    explicit Target(std::string_view text);

    // Nothing if the path is another. `pattern` has placeholders for whole segments and query values, as in
    // "Team/Join/{0}?id={1}"; a query value that is missing reads as empty.
    std::optional<Arguments> Match(const Target& pattern) const;

private:
    std::vector<std::string> _segments;
    std::map<std::string, std::string> _query;
};

}  // namespace yumbo::server
