/*
 * Writes text as a quoted JSON string, going through it in UTF-16 units and escaping by unit.
 */
#include "framework/json/JsonStringWriter.h"

#include <ostream>

#include <fmt/format.h>

#include "framework/utility/StringExtensions.h"

namespace yumbo::JsonStringWriter {

void Write(std::ostream& writer, std::string_view text) {
    // The two strings run in parallel: tab is at index 1 in kSpecial, so it is written as a
    // backslash and kEscaped[1], "t".
    constexpr std::u16string_view kSpecial = u"\b\t\n\f\r\"\\";
    constexpr std::string_view kEscaped = R"(btnfr"\)";

    writer << '"';
    for (char16_t unit : StringExtensions::ToUtf16(text)) {
        if (const size_t special = kSpecial.find(unit); special != kSpecial.npos) {
            writer << '\\' << kEscaped[special];
        } else if (unit < u' ' || unit > u'~') {
            writer << fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
        } else {
            writer << static_cast<char>(unit);
        }
    }
    writer << '"';
}

}  // namespace yumbo::JsonStringWriter
