#include "framework/json/BAExtensions.h"

#include "framework/json/JsonValue.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo::BAExtensions {

int ToIntOrDefault(std::string_view s, int defval) {
    return JsonValues::TryConvert<int32_t>(std::string(s)).value_or(defval);
}

int32_t GetCrossPlatformHashCode(std::string_view s) {
    uint32_t hash = 0;
    for (char16_t unit : StringExtensions::ToUtf16(s)) hash = hash * 31 + unit;
    return static_cast<int32_t>(hash);
}

}  // namespace yumbo::BAExtensions
