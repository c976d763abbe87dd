/*
 * Looks texts up by field name and reads them as integers.
 */
#include "framework/json/StringDict.h"

#include "framework/json/BAExtensions.h"

namespace yumbo {

std::optional<std::string> StringDict::Get(std::string_view field, bool convertNulls) const {
    if (const auto found = find(field); found != end()) return found->second;
    return convertNulls ? std::optional<std::string>("") : std::nullopt;
}

int StringDict::GetInt(std::string_view field, int bad) const {
    // With `convertNulls` set Get returns a text in both of its cases, so the optional can be
    // dereferenced unchecked.
    return BAExtensions::ToIntOrDefault(*Get(field, true), bad);
}

}  // namespace yumbo
