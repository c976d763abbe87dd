// A request's path and query, cut apart and unescaped, and its comparison with the client's address templates.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yumbo::server {

class Target {
public:
    // By the number in the placeholder.
    using Arguments = std::map<int, std::string>;

    // Refuses a broken escape, or text that is not UTF-8, with 400. "." and ".." are segments like any other.
    explicit Target(std::string_view text);

    // Nothing if the path is another. `pattern` has placeholders for whole segments and query values, as in
    // "Team/Join/{0}?id={1}"; a query value that is missing reads as empty.
    std::optional<Arguments> Match(const Target& pattern) const;

private:
    std::vector<std::string> _segments;
    std::map<std::string, std::string> _query;
};

}  // namespace yumbo::server
