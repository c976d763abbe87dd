#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace yumbo {

// A table of texts with typed getters.
class StringDict : public std::map<std::string, std::string, std::less<>> {
public:
    using map::map;

    // A missing field gives "" when `convertNulls` is set, otherwise nothing.
    std::optional<std::string> Get(std::string_view field, bool convertNulls) const;
    int GetInt(std::string_view field, int bad) const;
    // True only for a whole number other than 0.
    bool GetBool(std::string_view field) const { return GetInt(field, 0) != 0; }
};

}  // namespace yumbo
